/*
 * Collects a game manager's collaborators from the scene's container into one bundle of
 * references.
 */
#include "minigame/flow/MiniGameServices.h"

#include "navigation/installers/NavigatorInstallers.h"

namespace mibble::minigame {

MiniGameServices MiniGameServices::Resolve(engine::Container& c, std::string_view asker)
{
    // The braces fill the struct by position, so these lines must keep the order of its fields.
    // The navigator alone is looked up under an id.
    return {
        c.Resolve<IMiniGameStateMachine>({}, asker),
        c.Resolve<services::saving::ISavingService>({}, asker),
        c.Resolve<analytics::IAnalyticsService>({}, asker),
        c.Resolve<services::pause::IPauseManager>({}, asker),
        c.Resolve<engine::SignalBus>({}, asker),
        c.Resolve<IMiniGameSaver>({}, asker),
        c.Resolve<IMiniGameLevelsSelector>({}, asker),
        c.Resolve<IMiniGameLevelSwitcher>({}, asker),
        c.Resolve<IHomeScreenProvider>({}, asker),
        c.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator, asker),
    };
}

} // namespace mibble::minigame
