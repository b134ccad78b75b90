// The SDK's one way to talk HTTP: JSON objects to and from a base address, with a fixed set of headers.
#pragma once
#include "corvel/core/PlainValue.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Task.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mibble::corvel {

// A transfer that did not succeed; the message is the HTTP client's, or the status.
struct WebRequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonWebRequestWrapper {
public:
    // GETs have no time-out of their own in the wire contract; start-up waits on two, so they end after this long.
    static constexpr double kGetTimeoutSeconds = 10;

    explicit JsonWebRequestWrapper(engine::HttpClient& http);

    JsonWebRequestWrapper& SetBaseUrl(std::string baseUrl);
    // Throws std::invalid_argument for a name already present.
    JsonWebRequestWrapper& AddHeader(const std::string& name, const std::string& value);

    // The reply must be a JSON object; an empty body is an error.
    engine::Task<engine::json::Value> Get(std::string url, Params queryParams = {});
    // An empty reply gives an empty object.
    engine::Task<engine::json::Value> Post(std::string url, engine::json::Value data, int timeout);

    static std::string PercentEncode(const std::string& text);

private:
    engine::HttpRequest GetFilledRequest(const std::string& url) const;
    engine::Task<engine::HttpResponse> SendRequest(engine::HttpRequest request);

    engine::HttpClient& _http;
    std::string _baseUrl;
    std::vector<std::pair<std::string, std::string>> _headers;
};

} // namespace mibble::corvel
