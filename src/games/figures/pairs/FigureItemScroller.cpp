#include "games/figures/pairs/FigureItemScroller.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "games/figures/figure/FigureArt.h"

namespace mibble::games::figures {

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
        node.SetLocalPosition(_currentPoint ? _currentPoint->LocalPosition() : glm::vec3(0));
        auto& view = AddFigureView(node, _pictures, key, record->Template);
        view.SetSortingOrder(ShapeOrder);
        card.Setup(key, view, *background);
        node.SetLocalScale(1);
        node.SetActive(false);
        _items.emplace_back(card);
    }
}

void FigureItemScroller::SetCurrent(const std::string& type)
{
    _current = type;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i] && _items[i]->FigureType() == type) {
            _currentIndex = i;
            auto& node = _items[i]->GetNode();
            if (_currentPoint)
                node.SetLocalPosition(_currentPoint->LocalPosition());
            node.SetActive(true);
            return;
        }
}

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
        if (i == count - 1) {
            ease = engine::Ease::OutSine;
            if (count >= 2)
                duration = LastStepTime;
        }
        std::size_t size = _items.size();
        bool up = direction == ItemScrollDirection::Up;
        std::size_t next = up ? (_currentIndex + 1) % size : (_currentIndex + size - 1) % size;
        auto* entering = _items[next].Get();
        auto* leaving = _items[_currentIndex].Get();
        auto* from = (up ? _lowerPoint : _uppperPoint).Get();
        auto* to = (up ? _uppperPoint : _lowerPoint).Get();
        if (!entering || !leaving || !from || !to || !_currentPoint)
            co_return;
        entering->GetNode().SetLocalPosition(from->LocalPosition());
        co_await engine::NextFrame();
        if (_isGoDestroyed)
            co_return;
        entering->GetNode().SetActive(true);
        _currentMotion = _tweens.LocalMove(leaving->GetNode(), to->LocalPosition(), duration, ease);
        _secondMotion = _tweens.LocalMove(entering->GetNode(), _currentPoint->LocalPosition(), duration, ease);
        auto second = _secondMotion;
        co_await second;
        if (_isGoDestroyed)
            co_return;
        _currentMotion = _secondMotion = nullptr;
        // A carousel of one card moved it out and in again: it stays in the window.
        if (leaving != entering)
            leaving->GetNode().SetActive(false);
        _currentIndex = next;
    }
    if (_items[_currentIndex])
        _current = _items[_currentIndex]->FigureType();
}

void FigureItemScroller::SetPause(bool isPaused)
{
    for (auto* tween : {_currentMotion.get(), _secondMotion.get()})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
}

void FigureItemScroller::KillTween(engine::TweenPtr& tween)
{
    if (auto t = std::exchange(tween, nullptr))
        t->Complete();
}

void FigureItemScroller::OnDestroy()
{
    _isGoDestroyed = true;
    KillTween(_currentMotion);
    KillTween(_secondMotion);
}

} // namespace mibble::games::figures
