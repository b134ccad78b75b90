#include "services/app_state/AppStateInstaller.h"

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Device.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/app_state/AppStateService.h"
#include "services/app_state/network/NetworkStatusAdapterFactory.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::services::app_state {

void InstallAppState(engine::Container& container, NetworkStatusSettings settings)
{
    container.BindSingle<NetworkStatusAdapterFactory, INetworkStatusAdapterFactory>([settings](engine::Container& c) {
        auto& device = c.Resolve<engine::IDevice>({}, "NetworkStatusAdapterFactory");
        ReachabilityQuery reachable = [&device, remote = settings.anyRemoteAddress] { return !remote || device.NetworkReachable(); };
        return new NetworkStatusAdapterFactory(c.Resolve<engine::HttpClient>({}, "NetworkStatusAdapterFactory"), settings.statusUrl,
                                               std::move(reachable));
    });
    container.BindSingle<AppStateService, IAppStateService, saving::ILifecycleEvents>([](engine::Container& c) {
        constexpr const char* asker = "AppStateService";
        return new AppStateService(c.Resolve<engine::SignalBus>({}, asker), c.Resolve<engine::Engine>({}, asker),
                                   c.Resolve<remote_config::IRemoteConfigService>({}, asker),
                                   c.Resolve<analytics::IAnalyticsService>({}, asker), c.Resolve<INetworkStatusAdapterFactory>({}, asker));
    });
}

} // namespace mibble::services::app_state
