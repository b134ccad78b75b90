/*
 * Registers a factory that keeps references to the engine and the store, so both must still exist
 * when the service is first resolved.
 */
#include "services/timers/TimersInstaller.h"

#include "engine/di/Container.h"
#include "services/timers/TimersService.h"

namespace mibble::services::timers {

void InstallTimersService(engine::Container& container, engine::Engine& engine, engine::PreferenceStore& store)
{
    container.BindSingle<TimersService, ITimersService>([&engine, &store](engine::Container& c) {
        return new TimersService(c.Resolve<engine::SignalBus>({}, "TimersService"), engine, store);
    });
}

} // namespace mibble::services::timers
