/*
 * Tests the network by downloading one status file and turns the outcome, a thrown std::exception
 * included, into true or false. The inherited loop and outside callers come in through
 * TestActualConnection, which records the result; a second loop watches the system's own answer
 * each frame.
 */
#include "services/app_state/network/NetworkRequestStatusAdapter.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Waits.h"

namespace mibble::services::app_state {

// An empty address stays empty and does not become "/status", since TestConnection takes an empty
// `_url` to mean that nothing is downloaded.
NetworkRequestStatusAdapter::NetworkRequestStatusAdapter(engine::HttpClient& http, std::string statusUrl, ReachabilityQuery reachable,
    int requestTimeoutSeconds, int connectionTestIntervalSeconds)
    : NetworkStatusAdapter(std::move(reachable), connectionTestIntervalSeconds)
    , _http(http)
    , _url(statusUrl.empty() ? std::string() : statusUrl + "/status")
    , _requestTimeout(requestTimeoutSeconds)
{
}

engine::Task<bool> NetworkRequestStatusAdapter::TestActualConnection(int timeoutSeconds)
{
    // The test loop passes -1 and so gets the constructor's time-out; 0 is passed on as it is.
    bool result = co_await TestConnection(timeoutSeconds < 0 ? _requestTimeout : timeoutSeconds);
    TryUpdateStatus(result);
    co_return result;
}

engine::Task<bool> NetworkRequestStatusAdapter::TestConnection(int timeoutSeconds)
{
    if (_url.empty())
        co_return Reachable();
    engine::HttpRequest request;
    request.url = _url;
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    try {
        auto response = co_await _http.Send(std::move(request));
        if (!response.error.empty())
            engine::Log::Verbose("network status: {}", response.error);
        co_return response.Ok();
    } catch (const std::exception& error) {
        engine::Log::Verbose("network status: {}", error.what());
        co_return false;
    }
}

void NetworkRequestStatusAdapter::StartLoops() { Scope().Start(ReachabilityLoop()); }

// Only ever reports going offline: coming back is for the next download to show.
engine::Task<> NetworkRequestStatusAdapter::ReachabilityLoop()
{
    while (Running()) {
        // The stored state is looked at first, so the system is not asked while already offline.
        if (IsConnected() && !Reachable())
            TryUpdateStatus(false);
        co_await engine::NextFrame();
    }
}

} // namespace mibble::services::app_state
