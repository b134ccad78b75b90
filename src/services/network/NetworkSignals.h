// Told by the network service when its polling sees the connection come or go.
#pragma once

namespace mibble::services::network {

struct NetworkStatusChangeSignal {
    bool IsConnected = false;
};

} // namespace mibble::services::network
