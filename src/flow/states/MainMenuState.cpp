/*
 * Turns the screen to landscape, starts the music a frame later and loads the menu scene. Every
 * step after the orientation runs as a coroutine in the state's task scope.
 */
#include "flow/states/MainMenuState.h"

#include "content/provider/IAssetProvider.h"
#include "engine/tasks/Waits.h"
#include "flow/music/BackgroundAudioPlayer.h"
#include "navigation/stack/StackNavigator.h"
#include "services/scenes/IScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::flow {

void MainMenuState::OnEntry()
{
    _orientation.SetScreenOrientation(services::scenes::ScreenOrientation::LandscapeLeft);
    _tasks.Start(Enter(this));
}

void MainMenuState::OnExit() { _assets.ReleaseUsedSources(); }

engine::Task<> MainMenuState::Enter(MainMenuState* state)
{
    co_await engine::NextFrame();
    // Set before Play, because the playlist's loop checks the flag as soon as it runs.
    state->_music.Enabled = true;
    state->_music.Play();
    state->_tasks.Start(LoadMenu(state));
}

engine::Task<> MainMenuState::LoadMenu(MainMenuState* state)
{
    // Coming from a place that already shows a transition screen, the scene loads behind that one
    // and no second screen is pushed.
    if (state->_transitionNavigator.Current()) {
        co_await state->_scenes.LoadScene("Main", engine::LoadMode::Single);
        co_return;
    }
    // Started without being awaited, so that the screen can be pushed while the scene is still
    // loading.
    state->_tasks.Start(state->_scenes.LoadScene("Main", engine::LoadMode::Single));
    co_await engine::NextFrame();
    state->_transitionNavigator.Push<ui::transition::MiniGamesTransitionScreen>().StartLoading(0.75, {}, ui::transition::HideOnComplete::No);
}

} // namespace mibble::flow
