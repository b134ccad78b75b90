// HTTP and HTTPS only, certificates checked. Transfers run beside the frame loop and are collected by polling.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mibble::engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;     // the whole transfer
};

struct HttpResponse {
    long status = 0;          // 0 when no answer came
    std::string error;        // empty on a transfer that completed, whatever its status
    std::map<std::string, std::string> headers;   // names in lower case; of the last response after redirects
    std::vector<std::uint8_t> body;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

class IHttp {
public:
    virtual ~IHttp() = default;
    using RequestId = std::uint64_t;
    // Never blocks. A scheme other than http or https fails the request; the failure comes through Poll.
    virtual RequestId Start(const HttpRequest& request) = 0;
    // A cancelled request never comes out of Poll.
    virtual void Cancel(RequestId id) = 0;
    // Moves transfers on; returns the ones that ended since the last call.
    virtual std::vector<std::pair<RequestId, HttpResponse>> Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

} // namespace mibble::engine
