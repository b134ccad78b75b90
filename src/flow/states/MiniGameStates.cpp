/*
 * Turns the screen to landscape and pushes a transition screen, handing it the scene load as a
 * callback.
 */
#include "flow/states/MiniGameStates.h"

#include "navigation/stack/StackNavigator.h"
#include "services/scenes/IScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::flow {

void MiniGameSceneState::OnEntry()
{
    _orientation.SetScreenOrientation(services::scenes::ScreenOrientation::LandscapeLeft);
    // The load runs unwatched: a failure only reaches the log.
    auto load = [this] { _tasks.Start(_scenes.LoadScene(_scene, engine::LoadMode::Single)); };
    // The callback captures this state and uses its task scope, so the state must still exist when
    // the screen calls it.
    _transitionNavigator.Push<ui::transition::MiniGamesTransitionScreen>().StartLoading(1.0, load, _hide);
}

} // namespace mibble::flow
