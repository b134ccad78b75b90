// The app's single entry for analytics. Events tracked before start-up has ended are held and sent afterwards,
// in the order they were tracked.
#pragma once
#include "corvel/core/PlainValue.h"
#include "engine/tasks/Task.h"

#include <optional>
#include <string>

namespace mibble::analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual engine::Task<> Bootstrap(bool isStrict) = 0;
    virtual void TrackEvent(const std::string& category, const std::string& action,
                            std::optional<corvel::Params> parameters = std::nullopt,
                            std::optional<corvel::Params> options = std::nullopt) = 0;
    // Not held: before Bootstrap it reaches no module.
    virtual void SetUserProperty(const std::string& key, const corvel::PlainValue& value) = 0;
    virtual void SetUserId(const std::string& key) = 0;
    virtual engine::Task<std::string> GetHostedAppInstanceId() = 0;
};

} // namespace mibble::analytics
