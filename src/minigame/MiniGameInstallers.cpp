/*
 * Registers the stage framework's services as single bindings, each with a factory that builds the
 * object. Dependencies are resolved inside the factories, so they are looked up when an object is
 * built and not at install time; what matters is that everything is bound before the first build.
 * The saver and the level catalogue go into the project container, the rest into a scene's.
 */
#include "minigame/MiniGameInstallers.h"

#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/IAssetProvider.h"
#include "minigame/levels/LevelCatalogue.h"

#include "minigame/levels/MiniGameLevelsSelector.h"
#include "minigame/levels/MiniGameStatesParser.h"
#include "minigame/progress/MiniGameSaver.h"

namespace mibble::minigame {

void InstallMiniGameSaver(engine::Container& project)
{
    project.BindSingle<MiniGameSaver, IMiniGameSaver>(
        [](engine::Container& c) { return new MiniGameSaver(c.Resolve<services::saving::ISavingService>({}, "MiniGameSaver")); });
}

void InstallLevelCatalogue(engine::Container& project)
{
    project.BindSingle<LevelCatalogue, ILevelCatalogue>([](engine::Container& c) {
        return new LevelCatalogue(c.Resolve<content::IGameContentOrderProvider>({}, "LevelCatalogue"),
                                  c.Resolve<content::IAssetProvider>({}, "LevelCatalogue"));
    });
}

void InstallMiniGameLevels(engine::Container& scene)
{
    scene.BindSingle<MiniGameStatesParser, IMiniGameStatesParser>([](engine::Container& c) {
        return new MiniGameStatesParser(c.Resolve<services::remote_config::IRemoteConfigService>({}, "MiniGameStatesParser"));
    });
    scene.BindSingle<MiniGameLevelsSelector, IMiniGameLevelsSelector>([](engine::Container& c) {
        return new MiniGameLevelsSelector(c.Resolve<ILevelCatalogue>({}, "MiniGameLevelsSelector"),
            c.Resolve<engine::IRandom>({}, "MiniGameLevelsSelector"));
    });
    scene.BindSingle<MiniGameLevelSwitcher, IMiniGameLevelSwitcher>([](engine::Container& c) {
        return new MiniGameLevelSwitcher(c.Resolve<IRecommendedGameSelector>({}, "MiniGameLevelSwitcher"));
    });
}

void InstallBackgroundAdapter(engine::Container& scene, BackgroundContainer container)
{
    // The factory owns the moved-in container and gives the adapter a copy.
    scene.BindSingle<BackgroundAdapter, IBackgroundAdapter>(
        [container = std::move(container)](engine::Container&) { return new BackgroundAdapter(container); });
}

void InstallGameFactory(engine::Container& scene, engine::Node& parent, CustomGameFactory::Templates contexts)
{
    // The parent is held by reference until the factory runs, so the node must still exist then;
    // CustomGameFactory itself keeps only a weak reference. The templates are copied into it.
    scene.BindSingle<CustomGameFactory, GameFactory>([&parent, contexts = std::move(contexts)](engine::Container& c) {
        return new CustomGameFactory(c, parent, contexts);
    });
}

} // namespace mibble::minigame
