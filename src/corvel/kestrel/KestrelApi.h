// The event collector's two requests, each carrying the device's identity.
#pragma once
#include "corvel/core/DeviceProps.h"
#include "corvel/core/JsonWebRequestWrapper.h"
#include "corvel/kestrel/EventData.h"

#include <vector>

namespace mibble::corvel {

class KestrelApi {
public:
    static constexpr int kTimeoutSeconds = 10;

    KestrelApi(engine::HttpClient& http, const std::string& serviceUrl, const std::string& token, DeviceProps& deviceProps);

    // Each completes when the POST succeeded and throws otherwise.
    engine::Task<> TryCollectEvents(std::vector<EventData> events);
    engine::Task<> TryCollectUserProps(std::vector<UserPropData> userProps);
    engine::json::Value GetDefaultArgs() const;

private:
    JsonWebRequestWrapper _requestWrapper;
    DeviceProps& _deviceProps;
};

} // namespace mibble::corvel
