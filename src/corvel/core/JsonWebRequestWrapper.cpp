/*
 * Builds JSON requests from a base address and a header list, sends them, and turns failures into
 * exceptions. Get and Post both fill a request through GetFilledRequest, add their method and
 * time-out, and pass it to SendRequest, which returns only successful responses. They then parse
 * the reply and insist on a JSON object. Callers therefore see either an object or a throw.
 */
#include "corvel/core/JsonWebRequestWrapper.h"

#include <fmt/format.h>

namespace mibble::corvel {

using engine::json::Value;

JsonWebRequestWrapper::JsonWebRequestWrapper(engine::HttpClient& http) : _http(http)
{
    _headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
}

JsonWebRequestWrapper& JsonWebRequestWrapper::SetBaseUrl(std::string baseUrl)
{
    _baseUrl = std::move(baseUrl);
    return *this;
}

// The two JSON headers from the constructor count as present, so adding "Accept" again throws.
// Returning the wrapper lets set-up calls be chained.
JsonWebRequestWrapper& JsonWebRequestWrapper::AddHeader(const std::string& name, const std::string& value)
{
    for (const auto& header : _headers)
        if (header.first == name)
            throw std::invalid_argument("header " + name + " is set already");
    _headers.emplace_back(name, value);
    return *this;
}

std::string JsonWebRequestWrapper::PercentEncode(const std::string& text)
{
    std::string out;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a space "%20". The unsigned type
    // keeps bytes above 127 valid for std::isalnum and two digits wide in hex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

engine::HttpRequest JsonWebRequestWrapper::GetFilledRequest(const std::string& url) const
{
    engine::HttpRequest request;
    request.url = _baseUrl + url;
    for (const auto& [name, value] : _headers)
        request.headers[name] = value;
    return request;
}

engine::Task<engine::HttpResponse> JsonWebRequestWrapper::SendRequest(engine::HttpRequest request)
{
    auto response = co_await _http.Send(std::move(request));
    // A transport error is tested before the status, so its own message is the one reported.
    if (!response.error.empty())
        throw WebRequestError(response.error);
    if (!response.Ok())
        throw WebRequestError(fmt::format("HTTP/1.1 {}", response.status));
    co_return response;
}

engine::Task<Value> JsonWebRequestWrapper::Get(std::string url, Params queryParams)
{
    if (!queryParams.Empty()) {
        url += "?";
        bool first = true;
        for (const auto& [name, value] : queryParams) {
            // Values take their ToText form: a=true and b="x y" give "?a=True&b=x%20y", and an
            // absent value leaves nothing after the equals sign.
            url += fmt::format("{}{}={}", first ? "" : "&", PercentEncode(name), PercentEncode(ToText(value)));
            first = false;
        }
    }
    auto request = GetFilledRequest(url);
    request.method = "GET";
    request.timeoutSeconds = kGetTimeoutSeconds;
    auto response = co_await SendRequest(std::move(request));
    auto parsed = engine::json::Parse(response.Text());
    if (!parsed.is_object())
        throw engine::json::JsonError({}, "the reply is not a JSON object");
    co_return parsed;
}

engine::Task<Value> JsonWebRequestWrapper::Post(std::string url, Value data, int timeout)
{
    auto request = GetFilledRequest(url);
    request.method = "POST";
    request.timeoutSeconds = timeout;
    // With the replace handler, invalid UTF-8 in the data is sent as replacement characters; the
    // default handler would throw and the request would not be sent.
    request.body = data.dump(-1, ' ', false, Value::error_handler_t::replace);
    auto response = co_await SendRequest(std::move(request));
    auto text = response.Text();
    if (text.empty())
        co_return Value::object();
    auto parsed = engine::json::Parse(text);
    if (!parsed.is_object())
        throw engine::json::JsonError({}, "the reply is not a JSON object");
    co_return parsed;
}

} // namespace mibble::corvel
