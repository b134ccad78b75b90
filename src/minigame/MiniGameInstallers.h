// Installers of the stage framework: the progress store for the whole app, and the frame of one game scene.
#pragma once
#include "engine/di/Container.h"
#include "minigame/backgrounds/BackgroundAdapter.h"
#include "minigame/factory/CustomGameFactory.h"
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"
#include "minigame/model/MiniGameStateMachine.h"

namespace mibble::minigame {

// Binds IMiniGameSaver; its Bootstrap belongs to the start-up sequence.
void InstallMiniGameSaver(engine::Container& project);

// Binds ILevelCatalogue over the content order and the asset provider, for the whole app.
void InstallLevelCatalogue(engine::Container& project);

// Binds the stage-list parser, the level selector and the level switcher of a game scene. Needs ILevelCatalogue,
// engine::IRandom and IRecommendedGameSelector.
void InstallMiniGameLevels(engine::Container& scene);

// Binds IBackgroundAdapter over the word games' backgrounds.
void InstallBackgroundAdapter(engine::Container& scene, BackgroundContainer container);

// Binds GameFactory over the scene's stage templates, created under `parent`.
void InstallGameFactory(engine::Container& scene, engine::Node& parent, CustomGameFactory::Templates contexts);

// Binds the stage machine, then the manager, so that the machine's states exist before the manager enters one.
// `makeManager(container, services)` returns the new manager.
template <typename TMachine, typename TManager, typename MakeManager>
void InstallMiniGameFrame(engine::Container& scene, MakeManager makeManager)
{
    InstallMiniGameLevels(scene);
    scene.BindSingle<TMachine, IMiniGameStateMachine>([](engine::Container& c) {
        return new TMachine(c, c.Resolve<IHomeScreenProvider>({}, "MiniGameStateMachine"));
    });
    scene.BindSingle<TManager>([makeManager](engine::Container& c) {
        return makeManager(c, MiniGameServices::Resolve(c, "MiniGameManager"));
    });
}

// The same, for a manager that needs nothing but the services and the stage-list parser.
template <typename TMachine, typename TManager> void InstallMiniGameFrame(engine::Container& scene)
{
    InstallMiniGameFrame<TMachine, TManager>(scene, [](engine::Container& c, MiniGameServices services) {
        return new TManager(services, c.Resolve<IMiniGameStatesParser>({}, "MiniGameManager"));
    });
}

} // namespace mibble::minigame
