/*
 * Builds the service's requests on one JSON wrapper that carries the base address and the bearer
 * token.
 */
#include "corvel/vantrix/VantrixApi.h"

namespace mibble::corvel {

using engine::json::Value;

VantrixApi::VantrixApi(engine::HttpClient& http, const std::string& serviceUrl, const std::string& token, DeviceProps& deviceProps)
    : _requestWrapper(http), _deviceProps(deviceProps)
{
    _requestWrapper.SetBaseUrl(serviceUrl + "/api/v1.0").AddHeader("Authorization", "Bearer " + token);
}

// Hands on the wrapper's own task, so this object should outlive the wait.
engine::Task<Value> VantrixApi::FetchConfig() { return _requestWrapper.Get("/config"); }

Value VantrixApi::GetDefaultArgs() const
{
    auto args = Value::object();
    args["idfa"] = TextOrNull(_deviceProps.GetIDFA());
    args["idfv"] = TextOrNull(_deviceProps.GetIDFV());
    args["idfm"] = TextOrNull(_deviceProps.GetIDFM());
    return args;
}

// Taken by value, so the coroutine owns the list while it is suspended.
engine::Task<> VantrixApi::PushSelectedVariants(Assignments selectedVariants)
{
    auto body = GetDefaultArgs();
    auto variants = Value::array();
    // The pair (7, 2) becomes {"experiment_id": 7, "variant_id": 2}, listed beside the device ids.
    for (const auto& [experiment, variant] : selectedVariants)
        variants.push_back({{"experiment_id", experiment}, {"variant_id", variant}});
    body["variants"] = std::move(variants);
    co_await _requestWrapper.Post("/experiment-variant", std::move(body), 10);
}

} // namespace mibble::corvel
