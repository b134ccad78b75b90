// Makes the adapters over the engine's HTTP client and the device, with the status address from the settings.
#pragma once
#include "services/app_state/network/INetworkStatusAdapterFactory.h"
#include "services/app_state/network/NetworkStatusAdapter.h"

#include <string>

namespace mibble::engine {
class HttpClient;
}

namespace mibble::services::app_state {

class NetworkStatusAdapterFactory final : public INetworkStatusAdapterFactory {
public:
    NetworkStatusAdapterFactory(engine::HttpClient& http, std::string statusUrl, ReachabilityQuery reachable)
        : _http(http)
        , _statusUrl(std::move(statusUrl))
        , _reachable(std::move(reachable))
    {
    }

    std::unique_ptr<INetworkStatusAdapter> CreateRequestAdapter(int requestTimeoutSeconds, int testIntervalSeconds) override;
    std::unique_ptr<INetworkStatusAdapter> CreateSystemAdapter(int testIntervalSeconds) override;

private:
    engine::HttpClient& _http;
    std::string _statusUrl;
    ReachabilityQuery _reachable;
};

} // namespace mibble::services::app_state
