// The fan-out: user ids, properties, screens, events and notification opens go to every registered module, in
// the order the modules were registered.
#pragma once
#include "analytics/core/Session.h"
#include "analytics/modules/Trackers.h"

#include <vector>

namespace mibble::analytics {

class Analytics {
public:
    Analytics(Storage storage, engine::IClock& clock) : _session(storage, clock) {}

    template <typename Module> void RegisterAnalyticsModule(Module& module)
    {
        if constexpr (std::is_base_of_v<IUserIdTracker, Module>)
            _userIdTrackers.push_back(&module);
        if constexpr (std::is_base_of_v<IUserPropsTracker, Module>)
            _userPropsTrackers.push_back(&module);
        if constexpr (std::is_base_of_v<IScreensTracker, Module>)
            _screensTrackers.push_back(&module);
        if constexpr (std::is_base_of_v<IEventsTracker, Module>)
            _eventsTrackers.push_back(&module);
        if constexpr (std::is_base_of_v<INotificationsTracker, Module>)
            _notificationsTrackers.push_back(&module);
    }

    // Starts the session: counts it and sends its events.
    void Initialize() { _session.Initialize(*this); }

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& name, const PlainValue& value);
    void SetUserPropertiesBulk(const Params& userProps);
    void TrackScreenView(const std::string& screenName);
    // Every event carries the session number and retention day, over any of the caller's.
    void TrackEvent(const std::string& category, const std::string& action, std::optional<Params> parameters,
                    const std::optional<Params>& options);
    void TrackNotificationOpen(const std::string& notificationId);

    Params WithSession(Params parameters) const;
    const Session& GetSession() const { return _session; }

private:
    Session _session;
    std::vector<IUserIdTracker*> _userIdTrackers;
    std::vector<IUserPropsTracker*> _userPropsTrackers;
    std::vector<IScreensTracker*> _screensTrackers;
    std::vector<IEventsTracker*> _eventsTrackers;
    std::vector<INotificationsTracker*> _notificationsTrackers;
};

} // namespace mibble::analytics
