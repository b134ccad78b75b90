/*
 * Fills the board with items one at a time and passes their counts on to its own listeners.
 * Scatter picks every place up front as a fraction of the board, and Place turns the fractions
 * into positions, again whenever the screen changes. Pick only finds an item; the caller counts
 * it, and from then on Place leaves it alone.
 */
#include "games/numbers/counting/CountNumberItemController.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <glm/geometric.hpp>
#include <limits>

namespace mibble::games::numbers {

namespace {
// Best of this many random places, each as far as can be from the others: a scatter that looks random, yet keeps
// items apart wherever the board has room.
constexpr int kCandidates = 24;
// The board's top edge: below the table's row.
constexpr float kRowBand = 1.5f;
} // namespace

CountNumberItemController::CountNumberItemController(services::audio::IAudioService& audioService,
    services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, engine::IRandom& random, Parts parts)
    : _audioService(audioService)
    , _pauseManager(pauseManager)
    , _tweens(tweens)
    , _random(random)
    , _parts(std::move(parts))
{
}

void CountNumberItemController::CreateItems(int count, engine::SpriteRef sprite, services::audio::SourceHandle appearAudio)
{
    // Returns while the items are still to come; Items() grows as the task goes on.
    Tasks().Start(Create(count, std::move(sprite), appearAudio));
}

engine::Task<> CountNumberItemController::Create(int count, engine::SpriteRef sprite, services::audio::SourceHandle appearAudio)
{
    _appearAudio = appearAudio;
    _items.clear();
    _places = Scatter(count);
    _placedFor = _parts.frame.Screen();
    auto& pause = _pauseManager;
    for (int i = 0; i < count; ++i) {
        auto& item = _parts.item(GetNode());
        engine::Node& node = item.GetNode();
        node.SetName(node.Name() + "__" + std::to_string(i));
        item.SetSprite(sprite);
        _items.emplace_back(item);
        // The item must already be in the list, as Place walks that list; calling it again puts
        // earlier items back on the same spots.
        Place();
        node.SetLocalScale(0);
        co_await _audioService.PlayAudio(appearAudio, {});
        co_await _held.Hold(_tweens.Scale(node, 1, AppearTime, engine::Ease::OutBack));
        // No wait lies between this and the subscription below, so no tap can fall between the two
        // and go unheard.
        item.MarkAppeared();
        _counts.push_back(item.OnCount([this](CountNumberItem& counted) { _onCount.Raise(counted); }));
        // The last item waits for the sound to end instead of the gap, because the source is
        // released right after the loop.
        if (i + 1 < count)
            co_await engine::Delay(AppearGap);
        else
            co_await _audioService.WaitForAudioFinish(appearAudio, {});
        co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    }
    ReleaseAppearAudio();
}

CountNumberItem* CountNumberItemController::Pick(glm::vec2 world) const
{
    // Later items are drawn on top; among those the touch reaches, the nearest wins, so a covered item can still
    // be reached by touching its free side.
    CountNumberItem* best = nullptr;
    float bestReach = std::numeric_limits<float>::max();
    for (auto& weak : _items) {
        auto* item = weak.Get();
        if (!item || !item->Tappable())
            continue;
        float reach = item->Reach(world);
        // Equal distances go to the later item, hence the "or equal". With reaches of 0.3 and 0.5
        // the first wins, whatever the order.
        if (reach >= 0 && reach <= bestReach) {
            best = item;
            bestReach = reach;
        }
    }
    return best;
}

CountNumberItemController::Board CountNumberItemController::Area() const
{
    // Half an item is kept free at each edge. With top 5, bottom -5 and size 1.15, centres lie
    // between 2.925 and -4.425: middle -0.75, half height 3.675. A board too small for that
    // shrinks to zero extent, not a negative one.
    float top = _parts.frame.Top() - kRowBand - _parts.itemSize / 2;
    float bottom = _parts.frame.Bottom() + _parts.itemSize / 2;
    return {std::max(0.0f, _parts.frame.HalfWidth() - _parts.itemSize / 2), (top + bottom) / 2, std::max(0.0f, (top - bottom) / 2)};
}

std::vector<glm::vec2> CountNumberItemController::Scatter(int count)
{
    // Spread in world units of the current board, then kept as fractions of it.
    auto [halfWidth, middle, halfHeight] = Area();
    std::vector<glm::vec2> places;
    std::vector<glm::vec2> world;
    for (int i = 0; i < count; ++i) {
        glm::vec2 best{0};
        // Below any real distance, so a candidate is taken even when the board has no extent and
        // all gaps are 0.
        float bestGap = -1;
        for (int c = 0; c < kCandidates; ++c) {
            glm::vec2 f{_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f)};
            glm::vec2 w{f.x * halfWidth, f.y * halfHeight};
            float gap = std::numeric_limits<float>::max();
            for (auto& other : world)
                gap = std::min(gap, glm::distance(w, other));
            // A candidate counts by its nearest neighbour: one 1.4 from its nearest beats one at
            // 0.8. The first item has no neighbours, so its first candidate stays.
            if (gap > bestGap) {
                bestGap = gap;
                best = f;
            }
        }
        places.push_back(best);
        world.emplace_back(best.x * halfWidth, best.y * halfHeight);
    }
    return places;
}

void CountNumberItemController::Place()
{
    auto [halfWidth, middle, halfHeight] = Area();
    // Counted items are skipped, since the table is flying them or has made them children of a
    // slot, where a board position would throw them off.
    for (std::size_t i = 0; i < _items.size() && i < _places.size(); ++i)
        if (auto* item = _items[i].Get(); item && !item->IsCounted())
            item->GetNode().SetLocalPosition({_places[i].x * halfWidth, middle + _places[i].y * halfHeight, ZPos});
}

void CountNumberItemController::LateUpdate(double)
{
    if (!(_parts.frame.Screen() == _placedFor)) {
        _placedFor = _parts.frame.Screen();
        Place();
    }
}

} // namespace mibble::games::numbers
