/*
 * Keeps a ring of cards, of which the one at _currentIndex rests in the window. Setup makes the
 * cards hidden, SetCurrent shows the first one, and Scroll moves round the ring a step at a time.
 * Each step is one tween that hands its progress to Roll, which places both cards. Scroll waits
 * between frames and steps, so it tests _isGoDestroyed after each wait before touching a card
 * again.
 */
#include "games/figures/pairs/FigureItemScroller.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "games/figures/figure/FigureArt.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace mibble::games::figures {

namespace {

// The window's card and the next are two faces of a square drum seen side on, squeezed to the window: their seam
// runs from the edge the next comes in at to the one the first leaves by, quickest near the edges, as a turning
// face's would. `turned` 0 has `leaving` filling the window and `entering` edge-on; 1 the other way round.
void Roll(SearchForPairedPicturesItem& leaving, SearchForPairedPicturesItem& entering, glm::vec3 centre, glm::vec3 exit,
    float turned)
{
    // Half the window's height, taken from centre to edge. When the two points coincide it is 0,
    // and the guards below avoid dividing by it.
    float half = glm::length(exit - centre);
    glm::vec3 forward = half > 0 ? (exit - centre) / half : glm::vec3(0);
    // With a half of 1.15, `turned` 0 puts the seam at -1.15, 0.5 at 0 and 1 at 1.15. At 0.25 it
    // is about -0.48, which leaves the leaving card a scale of 0.71 and the entering one 0.29; the
    // two always add up to 1.
    float seam = half * std::tan(glm::radians(90 * turned - 45));
    // `near` and `far` are distances from the centre along `forward`. The card is centred between
    // them and squeezed in y, so the window's points have to lie one above the other.
    auto place = [&](SearchForPairedPicturesItem& card, float near, float far) {
        auto& node = card.GetNode();
        node.SetLocalPosition(centre + forward * ((near + far) / 2));
        node.SetLocalScale({1, half > 0 ? (far - near) / (2 * half) : 1, 1});
    };
    // When both are the same card, the second call wins and the card is seen coming in.
    place(leaving, seam, half);
    place(entering, -half, seam);
}

} // namespace

FigureItemScroller::FigureItemScroller(engine::TweenRunner& tweens, engine::Pictures& pictures, Parts parts)
    : _tweens(tweens)
    , _pictures(pictures)
    , _uppperPoint(parts.upperPoint)
    , _currentPoint(parts.currentPoint)
    , _lowerPoint(parts.lowerPoint)
    , _itemPrefab(std::move(parts.itemPrefab))
{
}

engine::Task<> FigureItemScroller::Setup(content::IAssetProvider* assetProvider, const FigureBackgroundConfig* backgroundConfig,
    std::vector<std::string> order)
{
    _isGoDestroyed = false;
    for (const auto& key : order) {
        auto record = co_await assetProvider->GetAsset<content::FigureAssetData>(key, {}, {}, true);
        const auto* background = backgroundConfig->GetBackgroundData(key);
        if (!record || record->Template.is_null() || !background) {
            engine::Log::Warning("The carousel leaves out the shape '{}': it has no {}", key, background ? "record" : "card");
            continue;
        }
        auto& card = _itemPrefab(GetNode());
        auto& node = card.GetNode();
        // Cards and points are children of the same node, so a point's local position serves for a
        // card as it stands.
        node.SetLocalPosition(_currentPoint ? _currentPoint->LocalPosition() : glm::vec3(0));
        auto& view = AddFigureView(node, _pictures, key, record->Template);
        view.SetSortingOrder(ShapeOrder);
        card.Setup(key, view, *background);
        node.SetLocalScale(1);
        // Stays hidden until SetCurrent or a step of Scroll shows it.
        node.SetActive(false);
        _items.emplace_back(card);
        // A shape a frame: each brings its sound and picture, and all of them at once held a frame up for 70 ms.
        co_await engine::NextFrame();
    }
}

// Brings the first card of this type into the window at full size. With no such card, the index
// stays where it was and no card is switched on.
void FigureItemScroller::SetCurrent(const std::string& type)
{
    _current = type;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i] && _items[i]->FigureType() == type) {
            _currentIndex = i;
            auto& node = _items[i]->GetNode();
            if (_currentPoint)
                node.SetLocalPosition(_currentPoint->LocalPosition());
            node.SetLocalScale(1);
            node.SetActive(true);
            return;
        }
}

// Passes over cards that have been destroyed, so the list can be shorter than Count().
std::vector<std::string> FigureItemScroller::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& item : _items)
        if (item)
            keys.push_back(item->FigureType());
    return keys;
}

void FigureItemScroller::ChangeVisibilityState(bool isVisible)
{
    // The range test also covers an empty carousel, where the index is 0.
    if (_currentIndex < _items.size() && _items[_currentIndex])
        _items[_currentIndex]->GetNode().SetActive(isVisible);
}

engine::Task<> FigureItemScroller::Scroll(ItemScrollDirection direction, int count)
{
    if (_currentMotion || _items.empty())
        co_return;
    auto ease = engine::Ease::Linear;
    double duration = StepTime;
    for (int i = 0; i < count; ++i) {
        if (_isGoDestroyed)
            co_return;
        // The last step slows to a stop, and takes longer when others came before it: three steps
        // last 0.25, 0.25 and 0.5 seconds, a single one 0.25.
        if (i == count - 1) {
            ease = engine::Ease::OutSine;
            if (count >= 2)
                duration = LastStepTime;
        }
        std::size_t size = _items.size();
        bool up = direction == ItemScrollDirection::Up;
        // The index is unsigned, so the size is added before 1 is taken off: from 0 in a ring of
        // four, going down gives (0 + 4 - 1) % 4 = 3.
        std::size_t next = up ? (_currentIndex + 1) % size : (_currentIndex + size - 1) % size;
        engine::Weak<SearchForPairedPicturesItem> entering = _items[next], leaving = _items[_currentIndex];
        auto* exit = (up ? _uppperPoint : _lowerPoint).Get();
        if (!entering || !leaving || !exit || !_currentPoint)
            co_return;
        glm::vec3 centre = _currentPoint->LocalPosition(), edge = exit->LocalPosition();
        // Poses the entering card edge-on before it is switched on, so it never shows at the place
        // its last roll left it.
        Roll(*leaving, *entering, centre, edge, 0);
        co_await engine::NextFrame();
        if (_isGoDestroyed)
            co_return;
        entering->GetNode().SetActive(true);
        _currentMotion = _tweens.Value(0, 1, duration,
            [leaving, entering, centre, edge](float turned) {
                if (leaving && entering)
                    Roll(*leaving, *entering, centre, edge, turned);
            }, ease, &GetNode());
        // A copy of its own keeps the tween alive through the wait, as KillTween clears the
        // member.
        auto motion = _currentMotion;
        co_await motion;
        if (_isGoDestroyed)
            co_return;
        _currentMotion = nullptr;
        // A carousel of one card rolled it out and in again: it stays in the window.
        if (leaving.Get() != entering.Get() && leaving) {
            leaving->GetNode().SetActive(false);
            leaving->GetNode().SetLocalScale(1);
        }
        _currentIndex = next;
    }
    // Current() changes here, after the last step, and so gives the old shape while the cards
    // roll.
    if (_items[_currentIndex])
        _current = _items[_currentIndex]->FigureType();
}

void FigureItemScroller::SetPause(bool isPaused)
{
    if (_currentMotion)
        isPaused ? _currentMotion->Pause() : _currentMotion->Play();
}

// Clears the member before completing the tween, so whatever the completion sets off finds no
// motion running.
void FigureItemScroller::KillTween(engine::TweenPtr& tween)
{
    if (auto t = std::exchange(tween, nullptr))
        t->Complete();
}

void FigureItemScroller::OnDestroy()
{
    // Set before the tween is completed, so a Scroll that resumes on it sees the flag and leaves
    // the cards alone.
    _isGoDestroyed = true;
    KillTween(_currentMotion);
}

} // namespace mibble::games::figures
