// The hosted analytics service as the app uses it, and a back end for a build without that service: it sends
// nothing and has no instance id.
#pragma once
#include "engine/tasks/Task.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mibble::analytics {

using HostedParameter = std::pair<std::string, std::variant<std::int64_t, double, std::string>>;

class IHostedAnalyticsSdk {
public:
    virtual ~IHostedAnalyticsSdk() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<HostedParameter>& parameters) = 0;
    virtual engine::Task<std::string> GetAppInstanceId() = 0;
};

class NullHostedAnalyticsSdk final : public IHostedAnalyticsSdk {
public:
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<HostedParameter>&) override {}
    engine::Task<std::string> GetAppInstanceId() override;
};

} // namespace mibble::analytics
