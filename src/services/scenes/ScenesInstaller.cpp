#include "services/scenes/ScenesInstaller.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/ports/Display.h"
#include "services/scenes/ScenesService.h"
#include "services/scenes/ScreenOrientationChanger.h"
#include "services/scenes/TabletDetector.h"

namespace mibble::services::scenes {

void InstallScenes(engine::Container& container)
{
    container.BindSingle<ScenesService, IScenesService>(
        [](engine::Container& c) { return new ScenesService(c.Resolve<engine::Engine>({}, "ScenesService").Scenes()); });
    container.BindSingle<ScreenOrientationChanger>([](engine::Container&) { return new ScreenOrientationChanger(); });
    container.BindSingle<TabletDetector>([](engine::Container& c) { return new TabletDetector(c.Resolve<engine::IDisplay>({}, "TabletDetector")); });
}

} // namespace mibble::services::scenes
