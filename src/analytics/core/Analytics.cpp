/*
 * Each call walks the list of module pointers kept for its kind, so a module gets only the calls
 * whose interface it implements. Nothing is queued: a call made before a module registers never
 * reaches that module. Events take one more step, in which the session's numbers are stamped on
 * them before the loop.
 */
#include "analytics/core/Analytics.h"

namespace mibble::analytics {

void Analytics::SetUserId(const std::string& userId)
{
    for (auto* tracker : _userIdTrackers)
        tracker->SetUserId(userId);
}

void Analytics::SetUserProperty(const std::string& name, const PlainValue& value)
{
    for (auto* tracker : _userPropsTrackers)
        tracker->SetUserProperty(name, value);
}

void Analytics::SetUserPropertiesBulk(const Params& userProps)
{
    for (const auto& [name, value] : userProps)
        SetUserProperty(name, value);
}

void Analytics::TrackScreenView(const std::string& screenName)
{
    for (auto* tracker : _screensTrackers)
        tracker->TrackScreenView(screenName);
}

// Works on its own copy, so the caller's set is untouched. Both numbers go in as text, and both
// are 0 until Session::Initialize has run.
Params Analytics::WithSession(Params parameters) const
{
    parameters.Set("session_number", std::to_string(_session.GetSessionNumber()));
    parameters.Set("retention_day", std::to_string(_session.GetRetentionDay()));
    return parameters;
}

void Analytics::TrackEvent(const std::string& category, const std::string& action, std::optional<Params> parameters,
                           const std::optional<Params>& options)
{
    // Built once, then passed by const reference to each tracker in turn.
    auto withSession = WithSession(parameters ? std::move(*parameters) : Params());
    for (auto* tracker : _eventsTrackers)
        tracker->TrackEvent(category, action, withSession, options);
}

void Analytics::TrackNotificationOpen(const std::string& notificationId)
{
    for (auto* tracker : _notificationsTrackers)
        tracker->TrackNotificationOpen(notificationId);
}

} // namespace mibble::analytics
