// The app's single entry for analytics events.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace mibble::services::analytics {

using AnalyticsValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Never blocks; events tracked before start-up ends are held and sent afterwards, in order.
    virtual void TrackEvent(const std::string& category, const std::string& action, AnalyticsParameters* parameters = nullptr,
        AnalyticsParameters* options = nullptr)
        = 0;
};

} // namespace mibble::services::analytics
