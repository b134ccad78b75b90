// Every remote value the app reads: the experiment's choice for this install, else the packaged default.
#pragma once
#include "corvel/vantrix/Parameter.h"
#include "engine/tasks/Task.h"

#include <string>

namespace mibble::services::remote_config {

using corvel::ParameterVariant;

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    // Ends at the first frame at which the service is found ready.
    virtual engine::Task<> InitializationAwaiter() = 0;
    virtual engine::Task<> Bootstrap() = 0;
    // Throws std::logic_error "You have to bootstrap RemoteConfig first" before Bootstrap has finished.
    virtual ParameterVariant GetValue(const std::string& key) = 0;
    virtual bool HasValue(const std::string& key) const = 0;

    // The value's text read as JSON into T; a text that does not parse throws to the caller.
    template <typename T> T GetValue(const std::string& key)
    {
        return engine::json::Value::parse(GetValue(key).StringValue()).template get<T>();
    }
};

} // namespace mibble::services::remote_config
