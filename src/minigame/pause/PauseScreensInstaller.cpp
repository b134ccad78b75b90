/*
 * Connects the home overlay and the pause screen to the catalogue, the home navigator and the
 * container. The navigator makes the wrappers, and each one finds its real screen in the catalogue
 * by its kReference.
 */
#include "minigame/pause/PauseScreensInstaller.h"

#include "engine/di/Container.h"
#include "minigame/pause/HomeScreenProvider.h"
#include "minigame/pause/PauseScreenWrappers.h"
#include "minigame/pause/PauseScreensTemplate.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/screens/wrapper/WrapperTemplate.h"

namespace mibble::minigame::pause {

void RegisterPauseScreens(ui::ScreenCatalogue& catalogue, engine::Pictures& pictures, engine::TweenRunner& tweens,
                          std::function<void()> setMenuState)
{
    // The key must be the one the wrapper hands to its base, hence the shared constant. The
    // builders keep pictures and tweens by reference, so both must outlive them.
    catalogue.Register(HomeScreenWrapper::kReference, HomeScreenBuild(pictures, tweens));
    catalogue.Register(PauseScreenWrapper::kReference, PauseScreenBuild(pictures, tweens, std::move(setMenuState)));
}

std::vector<navigation::ScreenTemplate> HomeNavigatorTemplates()
{
    return {ui::WrapperTemplate<HomeScreenWrapper>(), ui::WrapperTemplate<PauseScreenWrapper>()};
}

void InstallHomeScreenProvider(engine::Container& container)
{
    container.BindSingle<HomeScreenProvider, IHomeScreenProvider>([](engine::Container& c) {
        return new HomeScreenProvider(c.Resolve<navigation::StackNavigator>(navigation::kHomeStackNavigation, "HomeScreenProvider"));
    });
}

} // namespace mibble::minigame::pause
