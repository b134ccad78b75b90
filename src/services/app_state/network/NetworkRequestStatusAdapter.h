// Online when the status file downloads; between tests, a per-frame look at the system catches going offline.
#pragma once
#include "services/app_state/network/NetworkStatusAdapter.h"

#include <string>

namespace mibble::engine {
class HttpClient;
}

namespace mibble::services::app_state {

class NetworkRequestStatusAdapter final : public NetworkStatusAdapter {
public:
    // With no status address nothing leaves the device, and a test gives what the reachability query says.
    NetworkRequestStatusAdapter(engine::HttpClient& http, std::string statusUrl, ReachabilityQuery reachable, int requestTimeoutSeconds,
        int connectionTestIntervalSeconds);

    // A negative time-out means the one given at construction.
    engine::Task<bool> TestActualConnection(int timeoutSeconds) override;
    engine::Task<bool> TestConnection(int timeoutSeconds);

private:
    void StartLoops() override;
    engine::Task<> ReachabilityLoop();

    engine::HttpClient& _http;
    std::string _url;
    int _requestTimeout;
};

} // namespace mibble::services::app_state
