/*
 * Moves the shelf between its hidden and shown points and flies a found shape into a slot.
 * ShowWinAnimation chains the steps, each awaited before the next, so Show and Hide can share
 * _moveTween. SetPause reaches whichever motion is running through the stored tweens.
 */
#include "games/figures/pairs/SearchForPairedPicturesTable.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::games::figures {

SearchForPairedPicturesTable::SearchForPairedPicturesTable(engine::TweenRunner& tweens, Parts parts)
    : _tweens(tweens)
    , _hidePoint(parts.hidePoint)
    , _showPoint(parts.showPoint)
    , _minSize(parts.minSize)
{
    for (auto* slot : parts.slots)
        _slots.emplace_back(slot);
}

engine::Task<> SearchForPairedPicturesTable::Show()
{
    GetNode().SetActive(true);
    _moveTween = _tweens.LocalMove(GetNode(), _showPoint, MoveTime, engine::Ease::OutSine);
    auto tween = _moveTween;
    co_await tween;
    _moveTween = nullptr;
}

engine::Task<> SearchForPairedPicturesTable::AddItem(engine::Weak<engine::Node> winItem)
{
    if (!winItem)
        co_return;
    auto& item = *winItem;
    // More pairs than slots: the last slot takes the rest, one over the other.
    if (_slots.empty()) {
        engine::Log::Warning("The shelf has no slot for the found shape");
        co_return;
    }
    // With 3 slots, an index of 3 becomes min(3, 2) = 2. The empty check above also keeps size() -
    // 1 from wrapping round.
    auto* slot = _slots[std::min(_slotIndex, _slots.size() - 1)].Get();
    if (!slot)
        co_return;
    item.SetParent(*slot, true);
    auto sequence = _tweens.MakeSequence();
    sequence->Append(_tweens.Scale(item, glm::vec3(_minSize, _minSize, 1), MoveTime));
    sequence->Join(_tweens.LocalMove(item, {0, 0, -0.01f}, MoveTime));
    // SetPause only reaches tweens that are already stored, so a sequence made during a pause has
    // to be stopped here.
    if (_paused)
        sequence->Pause();
    _itemMotion = sequence;
    co_await sequence;
    _itemMotion = nullptr;
    // Counted only after the shape has landed; the early returns above leave the slot free for the
    // next one.
    ++_slotIndex;
}

engine::Task<> SearchForPairedPicturesTable::Hide()
{
    _moveTween = _tweens.LocalMove(GetNode(), _hidePoint, MoveTime, engine::Ease::InSine);
    auto tween = _moveTween;
    co_await tween;
    _moveTween = nullptr;
    // Switched off only after the slide, or the shelf would vanish in place.
    GetNode().SetActive(false);
}

// The steps add up to 0.5 + 0.5 + 1.0 + 0.5 = 2.5. If the shape is gone, AddItem returns at once
// and the shelf still comes and goes.
engine::Task<> SearchForPairedPicturesTable::ShowWinAnimation(engine::Weak<engine::Node> winItem)
{
    co_await Show();
    co_await AddItem(winItem);
    co_await engine::Delay(ShowTime);
    co_await Hide();
}

void SearchForPairedPicturesTable::SetPause(bool isPaused)
{
    _paused = isPaused;
    for (auto* tween : {_moveTween.get(), _itemMotion.get()})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
}

} // namespace mibble::games::figures
