/*
 * Fills a stage's kit from the container, looking everything up by type alone except the
 * navigator, which also needs its id.
 */
#include "minigame/stages/StageKit.h"

#include "navigation/installers/NavigatorInstallers.h"

namespace mibble::minigame {

StageKit StageKit::Resolve(engine::Container& c, std::string_view asker)
{
    // The values fill the fields by position, so this order must match the declaration in
    // StageKit.
    return {
        c.Resolve<services::pause::IPauseManager>({}, asker),
        c.Resolve<services::audio::IAudioService>({}, asker),
        c.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator, asker),
        c.Resolve<IHomeScreenProvider>({}, asker),
        c.Resolve<engine::TweenRunner>({}, asker),
    };
}

} // namespace mibble::minigame
