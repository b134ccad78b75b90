/*
 * Keeps the loading screen's bar, status line and Mibble in step with start-up. Two signals drive
 * the bar and the state, Update measures how long a connection wait lasts, and a separate task
 * plays idle gestures while work goes on. Construct must come before Start, which begins the
 * gestures only if Mibble was given.
 */
#include "ui/screens/loading/LoadScreen.h"

#include "ui/screens/loading/SoftProgressBar.h"

#include "engine/anim/Animator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Label.h"

namespace mibble::ui {

void LoadScreen::Construct(Parts parts)
{
    _bar = &parts.bar;
    _status = &parts.status;
    _mibble = parts.mibble;
    Say(kPreparingText);
}

void LoadScreen::Start()
{
    _progress = _signalBus.Subscribe<AppLoadingProgressSignal>([this](const AppLoadingProgressSignal& s) { HandleProgressUpdate(s); });
    _state = _signalBus.Subscribe<AppLoadingStateSignal>([this](const AppLoadingStateSignal& s) { HandleStateChange(s); });
    if (_mibble)
        Tasks().Start(Greet(engine::Weak<LoadScreen>(this)));
}

void LoadScreen::HandleProgressUpdate(const AppLoadingProgressSignal& signal)
{
    if (_bar)
        _bar->SetTarget(signal.progress);
}

void LoadScreen::HandleStateChange(const AppLoadingStateSignal& signal)
{
    // Failure is final: a later signal cannot replace the message asking for a restart.
    if (_loadingState == AppLoadingState::Failed)
        return;
    _loadingState = signal.state;
    // Each accepted state signal restarts the patience clock, even one that repeats the current
    // state.
    _waited = 0;
    switch (signal.state) {
    case AppLoadingState::Working:
        Say(kPreparingText);
        break;
    case AppLoadingState::WaitingForConnection:
        // A short wait is normal; the screen speaks up only when it lasts.
        break;
    case AppLoadingState::Failed:
        Say(kFailedText);
        if (_mibble)
            _mibble->Play("Sad", 0.15);
        break;
    }
}

void LoadScreen::Update(double deltaSeconds)
{
    if (_loadingState != AppLoadingState::WaitingForConnection)
        return;
    const bool wasPatient = _waited < kPatienceSeconds;
    _waited += deltaSeconds;
    // True only in the frame that crosses the limit, such as 3.99 to 4.01, so the text and the
    // clip are set once per wait.
    if (wasPatient && _waited >= kPatienceSeconds) {
        Say(kWaitingText);
        if (_mibble)
            _mibble->Play("Think", 0.15);
    }
}

engine::Task<> LoadScreen::Greet(engine::Weak<LoadScreen> self)
{
    co_await engine::Delay(0.3);
    if (self && self->_loadingState == AppLoadingState::Working)
        self->_mibble->Play("Wave", 0.15);
    // Mibble is never frozen: a small gesture now and then while the wait goes on.
    const char* gestures[] = {"Blink", "Smile", "Blink", "ScratchHead"};
    for (int i = 0;; ++i) {
        co_await engine::Delay(3.5);
        // The screen may be gone after any delay, and this check is what ends the endless loop.
        if (!self)
            co_return;
        // Gestures start only from Idle, so they do not cut off a clip that is still playing.
        if (self->_loadingState == AppLoadingState::Working && self->_mibble->CurrentState() == "Idle")
            self->_mibble->Play(gestures[i % 4], 0.15);
    }
}

void LoadScreen::Say(const char* text)
{
    if (_status)
        _status->SetText(text);
}

} // namespace mibble::ui
