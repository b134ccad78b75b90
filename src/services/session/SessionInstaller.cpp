#include "services/session/SessionInstaller.h"

#include "engine/di/Container.h"
#include "engine/ports/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "services/session/AppSessionService.h"
#include "services/session/migrations/Migrator.h"

namespace mibble::services::session {

void InstallSession(engine::Container& container, std::string appVersion)
{
    container.BindSingle<AppSessionService, IAppSessionService>([](engine::Container& c) {
        constexpr const char* asker = "AppSessionService";
        return new AppSessionService(c.Resolve<engine::SignalBus>({}, asker), c.Resolve<engine::PreferenceStore>({}, asker),
                                     c.Resolve<engine::IClock>({}, asker));
    });
    container.BindSingle<Migrator>([appVersion = std::move(appVersion)](engine::Container& c) {
        return new Migrator(c.Resolve<engine::PreferenceStore>({}, "Migrator"), appVersion);
    });
}

} // namespace mibble::services::session
