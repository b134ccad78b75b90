/*
 * Each call builds a new adapter that the caller owns. Both kinds get the same reachability query,
 * which the request adapter uses for its frame-by-frame watch and for tests when the status
 * address is empty.
 */
#include "services/app_state/network/NetworkStatusAdapterFactory.h"

#include "services/app_state/network/NetworkRequestStatusAdapter.h"
#include "services/app_state/network/NetworkSystemStatusAdapter.h"

namespace mibble::services::app_state {

std::unique_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateRequestAdapter(int requestTimeoutSeconds, int testIntervalSeconds)
{
    return std::make_unique<NetworkRequestStatusAdapter>(_http, _statusUrl, _reachable, requestTimeoutSeconds, testIntervalSeconds);
}

std::unique_ptr<INetworkStatusAdapter> NetworkStatusAdapterFactory::CreateSystemAdapter(int testIntervalSeconds)
{
    return std::make_unique<NetworkSystemStatusAdapter>(_reachable, testIntervalSeconds);
}

} // namespace mibble::services::app_state
