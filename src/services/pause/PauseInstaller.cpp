#include "services/pause/PauseInstaller.h"

#include "engine/di/Container.h"
#include "services/pause/PauseManager.h"

namespace mibble::services::pause {

void InstallPauseManager(engine::Container& container)
{
    container.BindSingle<PauseManager, IPauseManager>([](engine::Container&) { return new PauseManager(); });
}

} // namespace mibble::services::pause
