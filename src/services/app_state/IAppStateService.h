// Current focus and connectivity, and the one real connectivity test the network service polls with.
#pragma once
#include "engine/tasks/Task.h"

namespace mibble::services::app_state {

class IAppStateService {
public:
    virtual ~IAppStateService() = default;
    virtual bool HasFocus() const = 0;
    virtual bool HasNetworkConnection() const = 0;
    virtual engine::Task<> Bootstrap() = 0;
    // Throws std::logic_error before Bootstrap, which creates the adapter the test goes through.
    virtual engine::Task<bool> TestNetworkConnection(int timeoutSeconds) = 0;
};

} // namespace mibble::services::app_state
