// Runs the first-run onboarding, or goes straight on to the menu once it has been completed.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"
#include "flow/GameLoopState.h"

namespace mibble::services::saving {
class ISavingService;
}
namespace mibble::services::scenes {
class IScenesService;
class ScreenOrientationChanger;
} // namespace mibble::services::scenes

namespace mibble::flow {

// Reads the saved flag but does not write it; completion reaches it as a signal.
class OnBoardingState final : public GameLoopState {
public:
    // The key the flag is saved under. Changing the text would make existing saves count as not
    // completed, and the onboarding would run again.
    static constexpr const char* OnBoardingCompleted = "OnBoardingCompleted";

    OnBoardingState(services::scenes::IScenesService& scenes, services::saving::ISavingService& saving, engine::SignalBus& signals,
                    services::scenes::ScreenOrientationChanger& orientation)
        : _scenes(scenes), _saving(saving), _signals(signals), _orientation(orientation)
    {
    }

    void OnEntry() override;

private:
    services::scenes::IScenesService& _scenes;
    services::saving::ISavingService& _saving;
    engine::SignalBus& _signals;
    services::scenes::ScreenOrientationChanger& _orientation;
    // Stays empty when the onboarding is skipped, since OnEntry returns before subscribing.
    engine::Subscription _completed;
    // Owns the scene load, which OnEntry starts without waiting for it.
    engine::TaskScope _tasks;
};

} // namespace mibble::flow
