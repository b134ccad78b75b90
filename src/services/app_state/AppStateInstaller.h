// Binds the app state service, and the adapters it tests the network with.
#pragma once
#include <string>

namespace mibble::engine {
class Container;
class Engine;
class HttpClient;
class IDevice;
} // namespace mibble::engine

namespace mibble::services::app_state {

struct NetworkStatusSettings {
    // The scheme and host the status file is fetched from; empty when unset.
    std::string statusUrl;
    // False when no address is set, or every one is loopback: then there is nothing remote to reach.
    bool anyRemoteAddress = false;
};

// `AppStateService` under `IAppStateService` and `saving::ILifecycleEvents`, made on first use. It needs the
// signal bus, `IRemoteConfigService` and `IAnalyticsService` bound by then.
void InstallAppState(engine::Container& container, engine::Engine& engine, engine::HttpClient& http, engine::IDevice& device,
    NetworkStatusSettings settings);

} // namespace mibble::services::app_state
