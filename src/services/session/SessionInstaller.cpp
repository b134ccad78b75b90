/*
 * Registers factories for the session service and the migrator. The store and clock are captured
 * by reference and must outlive the first resolve, while the version text is moved into the
 * migrator's factory. The signal bus is resolved only when the session service is made.
 */
#include "services/session/SessionInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "services/session/AppSessionService.h"
#include "services/session/migrations/Migrator.h"

namespace mibble::services::session {

void InstallSession(engine::Container& container, engine::PreferenceStore& store, engine::IClock& clock, std::string appVersion)
{
    container.BindSingle<AppSessionService, IAppSessionService>([&store, &clock](engine::Container& c) {
        return new AppSessionService(c.Resolve<engine::SignalBus>({}, "AppSessionService"), store, clock);
    });
    container.BindSingle<Migrator>(
        [&store, appVersion = std::move(appVersion)](engine::Container&) { return new Migrator(store, appVersion); });
}

} // namespace mibble::services::session
