// Awaitable HTTP requests over the HTTP port. A request whose awaiting task dies, or is cancelled, ends its
// transfer too.
#pragma once
#include "engine/core/Weak.h"
#include "engine/ports/Http.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <map>
#include <optional>

namespace mibble::engine {

// The only poller of its port: it collects ended transfers at most once a frame, while someone awaits one.
class HttpClient : public Lifetime {
public:
    explicit HttpClient(IHttp& http) : _http(http) {}
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Completes with whatever the transfer ended with: a failed transfer is a response with `error` set.
    // Throws OperationCancelled when the token is cancelled first.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    std::size_t InFlight() const { return _http.InFlight(); }

private:
    friend class PendingRequest;
    void Collect();
    std::optional<HttpResponse> Take(IHttp::RequestId id);
    void Abandon(IHttp::RequestId id);

    IHttp& _http;
    std::map<IHttp::RequestId, HttpResponse> _ended;
    std::optional<std::uint64_t> _collectedFrame;
};

} // namespace mibble::engine
