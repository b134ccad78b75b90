#include "ui/components/animations/BaseComponentAnimation.h"

#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"

#include <cmath>

namespace mibble::ui::components {

namespace {
int LoopCount(int loops) { return loops == 0 ? 1 : loops; }
} // namespace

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
    sequence->AppendInterval(delay);
    sequence->Append(GetTween(PlayDirection::Forward));
    sequence->SetLoops(LoopCount(loops), loopType);
    _sequence = sequence;
    return sequence;
}

std::shared_ptr<engine::Sequence> BaseComponentAnimation::PlayBackwards()
{
    Kill();
    auto sequence = _tweens.MakeSequence();
    sequence->Append(GetTween(PlayDirection::Backward));
    sequence->AppendInterval(delay);
    _sequence = sequence;
    return sequence;
}

engine::Task<> BaseComponentAnimation::PlayAsync() { co_await Play(); }

engine::Task<> BaseComponentAnimation::PlayBackwardsAsync()
{
    PlayBackwards();
    // Whole milliseconds, as the entrance's timing is authored in them.
    co_await engine::Delay(std::trunc((double(delay) + double(duration)) * 1000) / 1000);
}

void BaseComponentAnimation::OnEnable()
{
    if (activateOnEnable)
        Play();
}

} // namespace mibble::ui::components
