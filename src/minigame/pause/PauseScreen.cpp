/*
 * Pauses the app on start and offers two ways out. Continue only raises an event, and the listener
 * closes the screen and lifts the pause. Leaving for the menu is carried through by BackToMain,
 * which hands the flow switch and the end of the pause to the transition.
 */
#include "minigame/pause/PauseScreen.h"

#include "engine/ui/Button.h"
#include "navigation/stack/StackNavigator.h"
#include "services/pause/IPauseManager.h"
#include "services/pause/PauseOverSignal.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::minigame::pause {

using services::pause::PauseCallType;

PauseScreen::PauseScreen(services::pause::IPauseManager& pauseManager, engine::SignalBus& signalBus,
                         navigation::StackNavigator& transitionStackNavigator, navigation::StackNavigator& homeStackNavigator,
                         std::function<void()> setMenuState, Parts parts)
    : _pauseManager(pauseManager),
      _signalBus(signalBus),
      _transitionStackNavigator(transitionStackNavigator),
      _homeStackNavigator(homeStackNavigator),
      _setMenuState(std::move(setMenuState)),
      _playContinue(parts.playContinue),
      _backToMain(parts.backToMain)
{
}

void PauseScreen::Start()
{
    if (engine::Button* button = _playContinue.Get())
        _continueClick = button->OnClick([this] { _onPlayClicked.Raise(); });
    if (engine::Button* button = _backToMain.Get())
        _backClick = button->OnClick([this] { BackToMain(); });
    _pauseManager.SetPause(true, PauseCallType::Default);
}

void PauseScreen::OnDestroy()
{
    // The click handlers capture this screen, so they must not be reachable once it is gone.
    _continueClick.Cancel();
    _backClick.Cancel();
}

void PauseScreen::BackToMain()
{
    // Once: the screen is on its way out.
    _backClick.Cancel();
    // Continue goes dead too: pressed during the way out, it would lift the pause before the menu
    // is entered.
    _continueClick.Cancel();
    _signalBus.Fire(services::pause::PauseOverSignal{});
    auto& transition = _transitionStackNavigator.Push<ui::transition::MiniGamesTransitionScreen>();
    // The action outlives this screen: it holds the services, not the screen.
    auto* pauseManager = &_pauseManager;
    // HideOnComplete::No leaves the transition up after its action, until other code hides it, as
    // HideTransitScreen does.
    transition.StartLoading(
        1.0,
        [pauseManager, setMenuState = _setMenuState] {
            // The flow switches first, so the game left behind stays paused until the menu state
            // has been set.
            setMenuState();
            pauseManager->SetPause(false, PauseCallType::Default);
        },
        ui::transition::HideOnComplete::No);
    // Only this screen's own wrapper leaves; the home overlay stays until it is hidden.
    navigation::StackScreen* top = _homeStackNavigator.Current();
    // The wrapper is recognised as the node this screen hangs under. When some other screen is on
    // top, or none, nothing is popped.
    if (top && &top->GetNode() == GetNode().Parent())
        _homeStackNavigator.Pop();
}

} // namespace mibble::minigame::pause
