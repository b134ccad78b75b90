/*
 * Turns queued records into the collector's two JSON bodies and posts them. Both start from
 * GetDefaultArgs, so the device identity is read anew for each request. Events are sent as a list
 * with one entry per record, while property changes are merged into a single object. Failures from
 * Post pass through to the caller, which keeps the records queued.
 */
#include "corvel/kestrel/KestrelApi.h"

namespace mibble::corvel {

using engine::json::Value;

KestrelApi::KestrelApi(engine::HttpClient& http, const std::string& serviceUrl, const std::string& token, DeviceProps& deviceProps)
    : _requestWrapper(http), _deviceProps(deviceProps)
{
    // The token is fixed here for the life of this object. Request paths begin with a slash and
    // are joined to serviceUrl as they stand.
    _requestWrapper.SetBaseUrl(serviceUrl).AddHeader("Authorization", "Bearer " + token);
}

Value KestrelApi::GetDefaultArgs() const
{
    auto args = Value::object();
    args["platform"] = TextOrNull(_deviceProps.GetOS());
    args["idfa"] = TextOrNull(_deviceProps.GetIDFA());
    args["idfv"] = TextOrNull(_deviceProps.GetIDFV());
    args["idfm"] = TextOrNull(_deviceProps.GetIDFM());
    args["appsflyer_uid"] = _deviceProps.GetAttributionId();
    return args;
}

engine::Task<> KestrelApi::TryCollectEvents(std::vector<EventData> events)
{
    auto body = GetDefaultArgs();
    body["app_version"] = TextOrNull(_deviceProps.GetAppVersion());
    body["os_version"] = TextOrNull(_deviceProps.GetOSVersion());
    auto list = Value::array();
    for (const auto& event : events)
        list.push_back({{"event_name", event.Name}, {"event_params", event.Params.ToJson()}, {"event_time_ms", event.Timestamp}});
    body["events"] = std::move(list);
    // The reply's content is not used, but Post still throws unless it is empty or a JSON object,
    // and the batch then counts as not collected.
    co_await _requestWrapper.Post("/collector/event", std::move(body), kTimeoutSeconds);
}

engine::Task<> KestrelApi::TryCollectUserProps(std::vector<UserPropData> userProps)
{
    Params properties;
    // Later changes overwrite earlier ones: level=1 followed by level=2 sends just level=2, in the
    // place where level first appeared.
    for (const auto& prop : userProps)
        properties.Set(prop.Name, prop.Value);
    auto object = properties.ToJson();
    // The device members come last, in their order, and win over a queued property of the same name.
    const std::pair<const char*, Text> device[] = {
        {"__app_version__", _deviceProps.GetAppVersion()},
        {"__device_type__", _deviceProps.GetDeviceType()},
        {"__device_vendor__", _deviceProps.GetDeviceVendor()},
        {"__device_country__", _deviceProps.GetDeviceCountryCode()},
        {"__device_locale__", _deviceProps.GetDeviceLocaleCode()},
        {"__os_version__", _deviceProps.GetOSVersion()},
        {"__geo_city__", _deviceProps.GetCity()},
        {"__geo_country__", _deviceProps.GetCountry()},
    };
    for (const auto& [name, value] : device) {
        // Assigning to an existing member would leave it at its old position; erasing it first
        // moves the device's value to the end.
        object.erase(name);
        object[name] = TextOrNull(value);
    }
    auto body = GetDefaultArgs();
    body["user_properties"] = std::move(object);
    co_await _requestWrapper.Post("/collector/user-property", std::move(body), kTimeoutSeconds);
}

} // namespace mibble::corvel
