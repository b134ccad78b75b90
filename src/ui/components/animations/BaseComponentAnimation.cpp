/*
 * Restarts an entrance in a fixed order: the old sequence is killed before the start state is set,
 * so it cannot write over it, and only then is the new tween made.
 */
#include "ui/components/animations/BaseComponentAnimation.h"

#include "engine/tween/TweenRunner.h"

namespace mibble::ui::components {

void BaseComponentAnimation::Kill()
{
    if (_sequence)
        _sequence->Kill();
}

std::shared_ptr<engine::Sequence> BaseComponentAnimation::Play()
{
    Kill();
    OnAnimationSetup();
    auto sequence = _tweens.MakeSequence();
    sequence->Append(GetTween());
    _sequence = sequence;
    return sequence;
}

} // namespace mibble::ui::components
