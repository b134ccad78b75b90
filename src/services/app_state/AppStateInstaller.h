// Binds the app state service, and the adapters it tests the network with.
#pragma once
#include <string>

namespace mibble::engine {
class Container;
}

namespace mibble::services::app_state {

struct NetworkStatusSettings {
    // The scheme and host the status file is fetched from; empty when unset.
    std::string statusUrl;
    // False when no address is set, or every one is loopback: then there is nothing remote to reach.
    bool anyRemoteAddress = false;
};

// Needs the signal bus, the engine, the engine's HttpClient, the device, remote configuration and analytics.
// Binds AppStateService under IAppStateService and saving::ILifecycleEvents.
void InstallAppState(engine::Container& container, NetworkStatusSettings settings);

} // namespace mibble::services::app_state
