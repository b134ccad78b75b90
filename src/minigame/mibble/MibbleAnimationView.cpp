/*
 * Turns each gesture into an animator trigger through SetAnimationTrigger. Gestures that return a
 * task leave the waiting to the caller, while jumping and running start as the component's own
 * tasks and return at once.
 */
#include "minigame/mibble/MibbleAnimationView.h"

#include "engine/tasks/Waits.h"

namespace mibble::minigame {

MibbleAnimationView::MibbleAnimationView(services::pause::IPauseManager& pauseManager, engine::Animator* animator)
    : _animator(animator)
    , _pause(pauseManager, *this)
{
}

engine::Task<> MibbleAnimationView::SetAnimationTrigger(std::string name, double delay)
{
    // Tested first because the animator is held weakly and may be null; leaving here also skips
    // the delay.
    if (!_animator)
        co_return;
    _animator->SetTrigger(name);
    if (delay > 0)
        co_await engine::Delay(delay);
}

// A delay of 0 skips the wait, so the task ends once the trigger is set.
void MibbleAnimationView::Jump() { Tasks().Start(SetAnimationTrigger(JumpTrigerID, 0)); }
engine::Task<> MibbleAnimationView::Dance() { return SetAnimationTrigger(DanceTrigerID, HandAnimationDelay); }
engine::Task<> MibbleAnimationView::WaveHand() { return SetAnimationTrigger(HandTrigerID, HandAnimationDelay); }
engine::Task<> MibbleAnimationView::HandRight() { return SetAnimationTrigger(HandRightTrigerID, HandAnimationDelay); }
engine::Task<> MibbleAnimationView::Smile() { return SetAnimationTrigger(SmileTrigerID, HeadAnimationDelay); }
engine::Task<> MibbleAnimationView::ScratchHead() { return SetAnimationTrigger(HeadTrigerID, HeadAnimationDelay); }

void MibbleAnimationView::StartRun()
{
    Tasks().Start(SetAnimationTrigger(RunTrigerID, 0));
    // Set even without an animator, so IsRun tells what was last asked for, not what is playing.
    _isRun = true;
}

void MibbleAnimationView::EndRun()
{
    Tasks().Start(SetAnimationTrigger(StopRunTrigerID, 0));
    _isRun = false;
}

void MibbleAnimationView::SetPause(bool isPaused)
{
    if (_animator)
        _animator->SetEnabled(!isPaused);
}

} // namespace mibble::minigame
