/*
 * Registers a factory that resolves the signal bus and the app state service by reference.
 */
#include "services/network/NetworkInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "services/app_state/IAppStateService.h"
#include "services/network/NetworkService.h"

namespace mibble::services::network {

void InstallNetwork(engine::Container& container)
{
    // NetworkService stores both references, so the bus and the app state service must outlive it.
    container.BindSingle<NetworkService, INetworkService>([](engine::Container& c) {
        return new NetworkService(
            c.Resolve<engine::SignalBus>({}, "NetworkService"), c.Resolve<app_state::IAppStateService>({}, "NetworkService"));
    });
}

} // namespace mibble::services::network
