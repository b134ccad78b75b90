/*
 * Registers single-instance factories that take the scene manager and the display from the engine.
 * The factories hold the engine by reference and run only on first use, so the engine must still
 * exist at that moment.
 */
#include "services/scenes/ScenesInstaller.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "services/scenes/ScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "services/scenes/TabletDetector.h"

namespace mibble::services::scenes {

void InstallScenes(engine::Container& container, engine::Engine& engine)
{
    container.BindSingle<ScenesService, IScenesService>([&engine](engine::Container&) { return new ScenesService(engine.Scenes()); });
    container.BindSingle<ScreenOrientationChanger>([](engine::Container&) { return new ScreenOrientationChanger(); });
    container.BindSingle<TabletDetector>([&engine](engine::Container&) { return new TabletDetector(engine.Display()); });
}

} // namespace mibble::services::scenes
