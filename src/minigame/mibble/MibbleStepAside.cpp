/*
 * Shrinks Mibble away and brings it back, with `_size` as the link between the steps: Leave fills
 * it, and a completed Return or StandWhole empties it.
 */
#include "minigame/mibble/MibbleStepAside.h"

#include "engine/scene/Node.h"

namespace mibble::minigame {

MibbleStepAside::MibbleStepAside(MibbleAnimationView& mibble, engine::TweenRunner& tweens, HeldTweens& held)
    : _mibble(mibble)
    , _tweens(tweens)
    , _held(held)
{
}

engine::TweenPtr MibbleStepAside::Scale(glm::vec3 to, engine::Ease ease)
{
    auto tween = _held.Hold(_tweens.Scale(_mibble->GetNode(), to, ScaleTime, ease));
    _scaling = tween;
    return tween;
}

engine::Task<> MibbleStepAside::Leave()
{
    if (!_mibble)
        co_return;
    // Measured only once: a second Leave halfway through a shrink would otherwise take the
    // half-shrunk scale for Mibble's own.
    if (!_size)
        _size = _mibble->GetNode().LocalScale();
    auto shrink = Scale(glm::vec3(0), engine::Ease::InBack);
    co_await shrink;
    // Mibble may be gone after the wait, and a killed shrink must not hide it after StandWhole has
    // shown it.
    if (_mibble && shrink->Completed())
        _mibble->GetNode().SetActive(false);
}

engine::Task<> MibbleStepAside::Return()
{
    if (!_mibble || !_size)
        co_return;
    _mibble->GetNode().SetActive(true);
    auto grow = Scale(*_size, engine::Ease::OutBack);
    co_await grow;
    // A growth cut short keeps the size, so StandWhole can still restore it.
    if (grow->Completed())
        _size.reset();
}

void MibbleStepAside::StandWhole()
{
    // Killed first, or the running tween would go on changing the scale set below.
    if (auto scaling = _scaling.lock())
        scaling->Kill();
    if (!_mibble || !_size)
        return;
    _mibble->GetNode().SetActive(true);
    _mibble->GetNode().SetLocalScale(*std::exchange(_size, std::nullopt));
}

} // namespace mibble::minigame
