// Online when the operating system reports a way out; a test is immediate, so its time-out has no use.
#pragma once
#include "services/app_state/network/NetworkStatusAdapter.h"

namespace mibble::services::app_state {

class NetworkSystemStatusAdapter final : public NetworkStatusAdapter {
public:
    NetworkSystemStatusAdapter(ReachabilityQuery reachable, int connectionTestIntervalSeconds)
        : NetworkStatusAdapter(std::move(reachable), connectionTestIntervalSeconds)
    {
    }

    engine::Task<bool> TestActualConnection(int timeoutSeconds) override;
};

} // namespace mibble::services::app_state
