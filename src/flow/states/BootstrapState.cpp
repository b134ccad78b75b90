/*
 * Shows the loading screen in portrait until the start-up signal arrives, then asks for the
 * onboarding state. The screen outlives the state's exit: OnExit leaves a subscription behind that
 * pops it when the next scene is ready.
 */
#include "flow/states/BootstrapState.h"

#include "flow/GameStateMachine.h"
#include "flow/states/OnBoardingState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "navigation/stack/StackNavigator.h"
#include "services/bootstrap/IBootstrapService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "ui/screens/loading/LoadScreen.h"

namespace mibble::flow {

void BootstrapState::OnEntry()
{
    _orientation.SetScreenOrientation(services::scenes::ScreenOrientation::Portrait);
    if (_bootstrap.AppBootstrapped())
        return;
    _bootstrapped = _signals.Subscribe<services::bootstrap::GameBootstrappedSignal>(
        [this](const services::bootstrap::GameBootstrappedSignal&) { _tasks.Start(MoveOn(this)); });
    _navigator.Push<ui::LoadScreen>();
}

engine::Task<> BootstrapState::MoveOn(BootstrapState* state)
{
    // Counted from the signal, so the loading screen stays at least two seconds after start-up has
    // finished.
    co_await engine::Delay(2.0);
    state->SetNextMiniGameState<OnBoardingState>();
    state->_bootstrapped.Cancel();
}

void BootstrapState::OnExit()
{
    _sceneBuilt = _scenes.OnReady([this](engine::Scene& scene) {
        // Scenes that last are not the one waited for, so the subscription stays until another
        // scene is ready.
        if (_scenes.Lasts(scene.Name()))
            return;
        _sceneBuilt.Cancel();
        _navigator.Pop();
    });
}

} // namespace mibble::flow
