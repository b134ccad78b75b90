/*
 * Binds a factory that builds the displayer around the stack navigator found under the transition
 * id.
 */
#include "ui/transition/TransitionInstaller.h"

#include "engine/di/Container.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/transition/MiniGamesTransitionScreeDisplayer.h"

namespace mibble::ui::transition {

void InstallTransitionScreenDisplayer(engine::Container& container)
{
    container.BindSingle<MiniGamesTransitionScreeDisplayer, IMiniGamesTransitionScreenProvider>([](engine::Container& c) {
        // Resolved when the factory runs, so the navigator need only be bound by then. The
        // displayer keeps a reference: the navigator must outlive it.
        return new MiniGamesTransitionScreeDisplayer(
            c.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator, "MiniGamesTransitionScreeDisplayer"));
    });
}

} // namespace mibble::ui::transition
