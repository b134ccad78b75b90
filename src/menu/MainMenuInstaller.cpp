/*
 * Wires the main menu into the containers and starts it. RecommendedGameSelectorInstaller binds
 * the services shared across the project, and InstallMainMenuScene prepares the menu's area,
 * configuration and navigator before MainMenuInstaller binds the objects that use them. The
 * configuration is shared by reference, so it lives in a component on the menu's area.
 */
#include "menu/MainMenuInstaller.h"

#include "content/order/IGameContentOrderProvider.h"
#include "engine/di/Container.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "menu/flow/GameFlow.h"
#include "content/provider/IAssetProvider.h"
#include "menu/assets/AssetProviderMenuAssets.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/MainMenuContentFactory.h"
#include "menu/recommended/RecommendedGameSelector.h"
#include "menu/rows/TileTemplates.h"
#include "menu/screen/MainMenuManager.h"
#include "menu/screen/MainMenuScreenTemplate.h"
#include "minigame/progress/IMiniGameSaver.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/saving/ISavingService.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::menu {
namespace {

// Keeps the scene's menu configuration as long as the menu's area lives.
class MenuConfigHolder : public engine::Component {
public:
    // The parameter hides the member of the same name, so the move takes from the parameter and
    // fills the member.
    explicit MenuConfigHolder(MenuConfig config) : config(std::move(config)) {}
    MenuConfig config;
};

} // namespace

void RecommendedGameSelectorInstaller(engine::Container& project, engine::IRandom& random)
{
    project.BindSingle<AssetProviderMenuAssets, IMenuAssets>([](engine::Container& c) {
        return new AssetProviderMenuAssets(c.Resolve<content::IAssetProvider>({}, "AssetProviderMenuAssets"));
    });
    project.BindSingle<GameFlow, IGameFlow>(
        [](engine::Container& c) { return new GameFlow(c.Resolve<flow::GameStateMachine>({}, "GameFlow")); });
    // One selector serves both interfaces, so whoever asks by either gets the same object. The
    // random source is captured by reference and must outlive the selector.
    project.BindSingle<RecommendedGameSelector, IRecommendedGameSelector, minigame::IRecommendedGameSelector>(
        [&random](engine::Container& c) {
        constexpr const char* asker = "RecommendedGameSelector";
        return new RecommendedGameSelector(c.Resolve<minigame::IMiniGameSaver>({}, asker),
                                           c.Resolve<IGameFlow>({}, asker), c.Resolve<IMenuAssets>({}, asker),
                                           c.Resolve<services::saving::ISavingService>({}, asker),
                                           random);
    });
}

// Both the binding and the content factory refer to the caller's configuration, so it must last as
// long as the scene's use of them; a local variable would not do.
void MainMenuInstaller(engine::Container& scene, MenuConfig& config)
{
    scene.BindInstance(config);
    scene.BindSingle<MainMenuContentFactory, IMainMenuContentFactory>(
        [&config](engine::Container& c) { return new MainMenuContentFactory(config, c); });
    scene.BindSingle<MainMenuManager>([](engine::Container& c) {
        constexpr const char* asker = "MainMenuManager";
        // The transition navigator is asked for with TryResolve, as the one dependency here that
        // may be missing; the others are required.
        return new MainMenuManager(c.Resolve<navigation::StackNavigator>(navigation::kMainStackNavigator, asker),
                                   c.Resolve<services::remote_config::IRemoteConfigService>({}, asker),
                                   c.TryResolve<navigation::StackNavigator>(navigation::kTransitionNavigator),
                                   c.Resolve<content::IGameContentOrderProvider>({}, asker));
    });
    // The bindings above only say how to make the objects. Resolving them here makes both at once,
    // so a missing dependency shows during installation and not at first use.
    scene.Resolve<MainMenuContentFactory>();
    scene.Resolve<MainMenuManager>();
}

void InstallMainMenuScene(engine::Container& scene, engine::Node& canvas)
{
    auto& kit = scene.Resolve<ui::ScreenKit>({}, "MainMenu");
    auto& area = ui::AddFill(canvas, "MainMenu").GetNode();
    // Under the loading screen and the alerts.
    area.SetSiblingIndex(0);
    MenuConfig config = LoadMenuConfig(kit.files, kit.pictures);
    config.ButtonTemplates = TileTemplates(kit, scene.Resolve<engine::TweenRunner>({}, "MainMenu"));
    // The tile templates are set before this move. From here on only holder.config may be used,
    // since the local is moved from and ends with this function.
    auto& holder = area.Add<MenuConfigHolder>(std::move(config));
    // The navigator has to be installed before MainMenuInstaller, which makes the manager straight
    // away and resolves this navigator for it. Initialize comes last, when everything is bound.
    navigation::InstallStackNavigator(scene, navigation::kMainStackNavigator, area, {MainMenuScreenTemplate()});
    MainMenuInstaller(scene, holder.config);
    scene.Resolve<MainMenuManager>().Initialize();
}

} // namespace mibble::menu
