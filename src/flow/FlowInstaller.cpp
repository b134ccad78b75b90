/*
 * Tells the container how to build the flow's states and the machine that runs them. Installing
 * only registers the lambdas; each resolves its dependencies when the container calls it. The
 * machine receives the container itself because it creates its states from these factories in its
 * Initialize, so a state added there needs a binding here.
 */
#include "flow/FlowInstaller.h"

#include "content/provider/IAssetProvider.h"
#include "engine/app/Engine.h"
#include "engine/di/SignalBus.h"
#include "flow/GameStateMachine.h"
#include "flow/music/BackgroundAudioPlayer.h"
#include "flow/states/BootstrapState.h"
#include "flow/states/MainMenuState.h"
#include "flow/states/MiniGameStates.h"
#include "flow/states/OnBoardingState.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/bootstrap/IBootstrapService.h"
#include "services/saving/ISavingService.h"
#include "services/scenes/IScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"

namespace mibble::flow {

namespace {

using services::scenes::IScenesService;
using services::scenes::ScreenOrientationChanger;

// StackNavigator is resolved under different keys in this flow, so the key decides which navigator
// a state gets. This is the one for transitions.
navigation::StackNavigator& Transition(engine::Container& c, const char* asker)
{
    return c.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator, asker);
}

// For states whose constructor takes the scenes service, the transition navigator and the
// orientation changer, in that order. A state with other needs gets its own factory, as the first
// three below do. The lambda keeps the asker pointer, not a copy of the text, so pass a string
// literal.
template <typename T> void BindGameState(engine::Container& container, const char* asker)
{
    container.BindFactory<T>([asker](engine::Container& c) {
        return new T(c.Resolve<IScenesService>({}, asker), Transition(c, asker), c.Resolve<ScreenOrientationChanger>({}, asker));
    });
}

} // namespace

void InstallGameStateMachine(engine::Container& container)
{
    container.BindFactory<BootstrapState>([](engine::Container& c) {
        // Bootstrap works with the system navigator, not the transition one that the menu and the
        // mini-games receive.
        return new BootstrapState(c.Resolve<services::bootstrap::IBootstrapService>({}, "BootstrapState"),
                                  c.Resolve<navigation::StackNavigator>(navigation::kSystemStackNavigator, "BootstrapState"),
                                  c.Resolve<engine::SignalBus>({}, "BootstrapState"), c.Resolve<ScreenOrientationChanger>({}, "BootstrapState"),
                                  c.Resolve<engine::Engine>({}, "BootstrapState").Scenes());
    });
    container.BindFactory<OnBoardingState>([](engine::Container& c) {
        return new OnBoardingState(c.Resolve<IScenesService>({}, "OnBoardingState"), c.Resolve<services::saving::ISavingService>({}, "OnBoardingState"),
                                   c.Resolve<engine::SignalBus>({}, "OnBoardingState"), c.Resolve<ScreenOrientationChanger>({}, "OnBoardingState"));
    });
    container.BindFactory<MainMenuState>([](engine::Container& c) {
        return new MainMenuState(c.Resolve<IScenesService>({}, "MainMenuState"), Transition(c, "MainMenuState"),
                                 c.Resolve<content::IAssetProvider>({}, "MainMenuState"), c.Resolve<BackgroundAudioPlayer>({}, "MainMenuState"),
                                 c.Resolve<ScreenOrientationChanger>({}, "MainMenuState"));
    });
    BindGameState<LearningWordsGameState>(container, "LearningWordsGameState");
    BindGameState<FigureGameState>(container, "FigureGameState");
    BindGameState<NumberGameState>(container, "NumberGameState");
    BindGameState<LetterGameState>(container, "LetterGameState");
    BindGameState<ColorGameState>(container, "ColorGameState");
    // A single binding, unlike the states' factories: everything that resolves the machine shares
    // one flow and its current state.
    container.BindSingle<GameStateMachine>([](engine::Container& c) { return new GameStateMachine(c); });
}

} // namespace mibble::flow
