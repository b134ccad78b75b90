// Binds the network service; it needs the signal bus and the app state service.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::services::network {

void InstallNetwork(engine::Container& container);

} // namespace mibble::services::network
