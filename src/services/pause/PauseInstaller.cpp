#include "services/pause/PauseInstaller.h"

#include "engine/di/Container.h"
#include "services/pause/PauseManager.h"

namespace mibble::services::pause {

void InstallPauseManager(engine::Container& container)
{
    container.BindSingle<PauseManager, IPauseManager>([](engine::Container&) { return new PauseManager(); });
    // Made now, so that the first reason to pause, however early, has somewhere to go.
    container.Resolve<IPauseManager>({}, "pause installer");
}

} // namespace mibble::services::pause
