/*
 * Builds the pointer chain: two providers driven by the engine feed one service, which is bound
 * under its interface as well.
 */
#include "services/input/InputInstaller.h"

#include "engine/di/Container.h"
#include "services/input/InputService.h"
#include "services/input/MouseInputEventsProvider.h"
#include "services/input/TouchInputEventsProvider.h"

namespace mibble::services::input {

void InstallInputService(engine::Container& container, engine::Engine& engine)
{
    container.BindSingle<TouchInputEventsProvider>([&engine](engine::Container&) { return new TouchInputEventsProvider(engine); });
    container.BindSingle<MouseInputEventsProvider>([&engine](engine::Container&) { return new MouseInputEventsProvider(engine); });
    container.BindSingle<InputService, IInputService>([](engine::Container& c) {
        // Making the service resolves both providers and sets handlers in them that point back at
        // it, so this one factory connects the whole chain.
        return new InputService({c.Resolve<TouchInputEventsProvider>(), c.Resolve<MouseInputEventsProvider>()});
    });
    container.Resolve<IInputService>();
}

} // namespace mibble::services::input
