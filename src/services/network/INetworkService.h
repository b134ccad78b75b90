// Whether the device is online, kept by polling; start-up waits for HasConnection.
#pragma once
#include "engine/tasks/Task.h"

namespace mibble::services::network {

class INetworkService {
public:
    virtual ~INetworkService() = default;
    virtual bool HasConnection() const = 0;
    // Starts polling and returns at once.
    virtual void Bootstrap() = 0;
    // Tests once now; polling goes on either way.
    virtual engine::Task<> RetryConnection() = 0;
};

} // namespace mibble::services::network
