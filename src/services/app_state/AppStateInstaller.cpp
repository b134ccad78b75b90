/*
 * Registers two factories with the container: one builds the network adapter factory, the other
 * the app state service, which resolves that factory along with its other dependencies.
 */
#include "services/app_state/AppStateInstaller.h"

#include "engine/di/Container.h"
#include "engine/ports/Device.h"
#include "analytics/service/IAnalyticsService.h"
#include "services/app_state/AppStateService.h"
#include "services/app_state/network/NetworkStatusAdapterFactory.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::services::app_state {

void InstallAppState(
    engine::Container& container, engine::Engine& engine, engine::HttpClient& http, engine::IDevice& device, NetworkStatusSettings settings)
{
    // `settings` is copied since the parameter is gone when this runs; the client and the device
    // are held by reference and must outlive the binding.
    container.BindSingle<NetworkStatusAdapterFactory, INetworkStatusAdapterFactory>([&http, &device, settings](engine::Container&) {
        // With no remote address this answers true without asking the device.
        ReachabilityQuery reachable = [&device, remote = settings.anyRemoteAddress] { return !remote || device.NetworkReachable(); };
        return new NetworkStatusAdapterFactory(http, settings.statusUrl, std::move(reachable));
    });
    container.BindSingle<AppStateService, IAppStateService, saving::ILifecycleEvents>([&engine](engine::Container& c) {
        constexpr const char* asker = "AppStateService";
        return new AppStateService(c.Resolve<engine::SignalBus>({}, asker), engine,
            c.Resolve<remote_config::IRemoteConfigService>({}, asker), c.Resolve<mibble::analytics::IAnalyticsService>({}, asker),
            c.Resolve<INetworkStatusAdapterFactory>({}, asker));
    });
}

} // namespace mibble::services::app_state
