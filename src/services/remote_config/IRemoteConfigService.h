// Remote configuration as its readers see it: a readiness wait and values by key.
#pragma once
#include "engine/tasks/Task.h"

#include <cstdlib>
#include <string>

namespace mibble::services::remote_config {

// One configuration value as text; a value that does not convert gives "", false or 0.
class ParameterVariant {
public:
    ParameterVariant() = default;
    explicit ParameterVariant(std::string text)
        : _text(std::move(text))
    {
    }

    const std::string& StringValue() const { return _text; }
    bool BoolValue() const { return _text == "True" || _text == "true"; }
    long long LongValue() const { return std::strtoll(_text.c_str(), nullptr, 10); }
    double DoubleValue() const { return std::strtod(_text.c_str(), nullptr); }

private:
    std::string _text;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    // Ends once the configuration has been read, whether that succeeded or not.
    virtual engine::Task<> InitializationAwaiter() = 0;
    virtual ParameterVariant GetValue(const std::string& key) = 0;
};

} // namespace mibble::services::remote_config
