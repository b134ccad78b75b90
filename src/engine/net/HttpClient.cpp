/*
 * Lets coroutines wait for HTTP transfers by polling. Each send keeps a PendingRequest in its
 * frame and asks it, through WaitUntil, whether the response has come. The first to ask in a frame
 * polls the port for all of them, and the responses wait in `_ended` until their own request takes
 * them.
 */
#include "engine/net/HttpClient.h"

#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::engine {

// Lives in the awaiting frame, so destroying that frame cancels the transfer.
class PendingRequest {
public:
    PendingRequest(HttpClient& client, IHttp::RequestId id) : _client(client), _id(id) {}
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest()
    {
        // Response() moves the content out but leaves the optional engaged, so a finished request
        // is not abandoned here.
        if (auto* client = _client.Get(); client && !_response)
            client->Abandon(_id);
    }

    bool Ended()
    {
        auto* client = _client.Get();
        // Ends the wait when the client is gone; Response() then throws instead of waiting
        // forever.
        if (!client)
            return true;
        client->Collect();
        _response = client->Take(_id);
        return _response.has_value();
    }

    HttpResponse Response()
    {
        if (!_response)
            throw std::logic_error("the HTTP client was destroyed before its request ended");
        return std::move(*_response);
    }

private:
    Weak<HttpClient> _client;
    IHttp::RequestId _id;
    std::optional<HttpResponse> _response;
};

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token)
{
    PendingRequest pending(*this, _http.Start(request));
    co_await WaitUntil([&pending] { return pending.Ended(); }, token);
    co_return pending.Response();
}

void HttpClient::Collect()
{
    auto frame = Scheduler::Current().Frame();
    // `_collectedFrame` starts empty, so the first call polls whatever the frame number is.
    if (_collectedFrame == frame)
        return;
    _collectedFrame = frame;
    for (auto& [id, response] : _http.Poll())
        _ended.insert_or_assign(id, std::move(response));
}

std::optional<HttpResponse> HttpClient::Take(IHttp::RequestId id)
{
    auto it = _ended.find(id);
    if (it == _ended.end())
        return std::nullopt;
    auto response = std::move(it->second);
    _ended.erase(it);
    return response;
}

void HttpClient::Abandon(IHttp::RequestId id)
{
    // The transfer may have ended and been collected without being taken, so its stored response
    // goes too.
    _http.Cancel(id);
    _ended.erase(id);
}

} // namespace mibble::engine
