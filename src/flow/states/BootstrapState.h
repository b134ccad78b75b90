// Keeps the loading screen up while the start-up sequence runs, then moves on to the onboarding. The screen goes once
// the scene that follows has been built under it: building it takes frames that would otherwise show nothing.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"
#include "flow/GameLoopState.h"

namespace mibble::engine {
class SceneManager;
}
namespace mibble::navigation {
class StackNavigator;
}
namespace mibble::services::bootstrap {
class IBootstrapService;
}
namespace mibble::services::scenes {
class ScreenOrientationChanger;
}

namespace mibble::flow {

class BootstrapState final : public GameLoopState {
public:
    BootstrapState(services::bootstrap::IBootstrapService& bootstrap, navigation::StackNavigator& systemNavigator, engine::SignalBus& signals,
                   services::scenes::ScreenOrientationChanger& orientation, engine::SceneManager& scenes)
        : _bootstrap(bootstrap), _navigator(systemNavigator), _signals(signals), _orientation(orientation), _scenes(scenes)
    {
    }

    void OnEntry() override;
    void OnExit() override;

private:
    static engine::Task<> MoveOn(BootstrapState* state);

    services::bootstrap::IBootstrapService& _bootstrap;
    navigation::StackNavigator& _navigator;
    engine::SignalBus& _signals;
    services::scenes::ScreenOrientationChanger& _orientation;
    engine::SceneManager& _scenes;
    engine::Subscription _bootstrapped;
    engine::Subscription _sceneBuilt;
    engine::TaskScope _tasks;
};

} // namespace mibble::flow
