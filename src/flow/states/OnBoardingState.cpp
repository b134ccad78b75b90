/*
 * Checks the saved flag on entry and either goes straight to the main menu or loads the onboarding
 * scene and waits for its completion signal.
 */
#include "flow/states/OnBoardingState.h"

#include "flow/GameStateMachine.h"
#include "flow/states/MainMenuState.h"
#include "services/saving/ISavingService.h"
#include "services/scenes/IScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"

namespace mibble::flow {

void OnBoardingState::OnEntry()
{
    _orientation.SetScreenOrientation(services::scenes::ScreenOrientation::Portrait);
    if (_saving.GetPackage<bool>(OnBoardingCompleted, false).Item) {
        SetNextMiniGameState<MainMenuState>();
        return;
    }
    // Subscribed before the scene starts loading, so that no signal from it can be missed.
    _completed = _signals.Subscribe<OnBoardingCompleteSignal>([this](const OnBoardingCompleteSignal&) {
        // Ended before the state changes, so that a repeated signal does not ask for the menu
        // twice.
        _completed.Cancel();
        SetNextMiniGameState<MainMenuState>();
    });
    _tasks.Start(_scenes.LoadScene("OnBoarding", engine::LoadMode::Single));
}

} // namespace mibble::flow
