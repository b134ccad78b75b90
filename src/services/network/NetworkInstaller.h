// Binds the network service.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::services::network {

// `NetworkService` under `INetworkService`, made on first use; it needs the signal bus and `IAppStateService`.
void InstallNetwork(engine::Container& container);

} // namespace mibble::services::network
