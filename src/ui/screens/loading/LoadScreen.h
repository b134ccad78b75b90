// The stack screen that stands while the app starts: Mibble waits in the meadow, a soft bar follows start-up's
// progress, and a line says in plain words when start-up is stuck.
#pragma once
#include "ui/screens/loading/LoadingSignals.h"

#include "navigation/stack/StackScreen.h"

#include "engine/di/SignalBus.h"

namespace mibble::engine {
class Animator;
class Label;
} // namespace mibble::engine

namespace mibble::ui {

class SoftProgressBar;

class LoadScreen : public navigation::StackScreen {
public:
    // How long start-up may wait for a connection before the screen says so.
    static constexpr double kPatienceSeconds = 4;
    static constexpr const char* kPreparingText = "Getting everything ready";
    static constexpr const char* kWaitingText = "Waiting for the internet. Mibble will carry on once it is back.";
    static constexpr const char* kFailedText = "Mibble could not start. Please close the app and open it again.";

    struct Parts {
        SoftProgressBar& bar;
        engine::Label& status;
        engine::Animator* mibble = nullptr;
    };

    explicit LoadScreen(engine::SignalBus& signalBus) : _signalBus(signalBus) {}
    void Construct(Parts parts);

    void HandleProgressUpdate(const AppLoadingProgressSignal& signal);
    void HandleStateChange(const AppLoadingStateSignal& signal);

protected:
    void Start() override;
    void Update(double deltaSeconds) override;

private:
    static engine::Task<> Greet(engine::Weak<LoadScreen> self);
    void Say(const char* text);

    engine::SignalBus& _signalBus;
    SoftProgressBar* _bar = nullptr;
    engine::Label* _status = nullptr;
    engine::Animator* _mibble = nullptr;
    engine::Subscription _progress;
    engine::Subscription _state;
    AppLoadingState _loadingState = AppLoadingState::Working;
    double _waited = 0;
};

} // namespace mibble::ui
