/*
 * Turns screen views and events into the hosted SDK's single LogEvent call. Category and action
 * are joined into one name, so "session" and "first" become "session_first", and the event options
 * are ignored.
 */
#include "analytics/modules/HostedAnalyticsModule.h"

namespace mibble::analytics {

void HostedAnalyticsModule::TrackScreenView(const std::string& screenName)
{
    _sdk.LogEvent(TRACK_SCREEN_VIEW_EVENT_NAME, {{TRACK_SCREEN_VIEW_PARAMETR_NAME, screenName}});
}

void HostedAnalyticsModule::TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                                       const std::optional<Params>&)
{
    _sdk.LogEvent(category + "_" + action, Convert(parameters));
}

// HostedParameter holds only a 64-bit integer, a double or text, so smaller numbers are widened
// and other kinds become text. An int32 cohort_week of 53 goes out as a 64-bit 53, but
// session_number goes out as text because WithSession wrote it that way.
std::vector<HostedParameter> HostedAnalyticsModule::Convert(const Params& parameters)
{
    std::vector<HostedParameter> converted;
    for (const auto& [name, value] : parameters) {
        if (auto* i = std::get_if<std::int64_t>(&value))
            converted.emplace_back(name, *i);
        else if (auto* i32 = std::get_if<std::int32_t>(&value))
            converted.emplace_back(name, static_cast<std::int64_t>(*i32));
        else if (auto* f = std::get_if<float>(&value))
            converted.emplace_back(name, static_cast<double>(*f));
        else if (auto* d = std::get_if<double>(&value))
            converted.emplace_back(name, *d);
        else
            converted.emplace_back(name, corvel::ToText(value));
    }
    return converted;
}

} // namespace mibble::analytics
