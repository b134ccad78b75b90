// The experiment service's two requests: the configuration document and the report of new variants.
#pragma once
#include "corvel/core/DeviceProps.h"
#include "corvel/core/JsonWebRequestWrapper.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mibble::corvel {

using Assignments = std::vector<std::pair<std::int32_t, std::int32_t>>;   // experiment id, variant id; document order

class VantrixApi {
public:
    // `serviceUrl` is scheme and host; the API lives under "/api/v1.0".
    VantrixApi(engine::HttpClient& http, const std::string& serviceUrl, const std::string& token, DeviceProps& deviceProps);

    engine::Task<engine::json::Value> FetchConfig();
    engine::Task<> PushSelectedVariants(Assignments selectedVariants);
    engine::json::Value GetDefaultArgs() const;

private:
    JsonWebRequestWrapper _requestWrapper;
    DeviceProps& _deviceProps;
};

} // namespace mibble::corvel
