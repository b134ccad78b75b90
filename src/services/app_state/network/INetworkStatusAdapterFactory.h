// Makes the adapter the app state service chooses at bootstrap.
#pragma once
#include "services/app_state/network/INetworkStatusAdapter.h"

#include <memory>

namespace mibble::services::app_state {

class INetworkStatusAdapterFactory {
public:
    virtual ~INetworkStatusAdapterFactory() = default;
    // Downloads the status file.
    virtual std::unique_ptr<INetworkStatusAdapter> CreateRequestAdapter(int requestTimeoutSeconds, int testIntervalSeconds) = 0;
    // Asks the operating system.
    virtual std::unique_ptr<INetworkStatusAdapter> CreateSystemAdapter(int testIntervalSeconds) = 0;
};

} // namespace mibble::services::app_state
