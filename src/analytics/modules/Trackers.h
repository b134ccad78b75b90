// What an analytics module can receive; a module implements the ones it handles.
#pragma once
#include "corvel/core/PlainValue.h"

#include <optional>
#include <string>

namespace mibble::analytics {

using corvel::Params;
using corvel::PlainValue;

// RegisterAnalyticsModule looks for each of these interfaces among a module's bases. Having a
// method with the right signature is not enough: without the base, the module is not called.
struct IUserIdTracker {
    virtual ~IUserIdTracker() = default;
    virtual void SetUserId(const std::string& userId) = 0;
};
struct IUserPropsTracker {
    virtual ~IUserPropsTracker() = default;
    // The value arrives in its original kind; an implementation converts it if its service needs
    // text.
    virtual void SetUserProperty(const std::string& name, const PlainValue& value) = 0;
};
struct IScreensTracker {
    virtual ~IScreensTracker() = default;
    virtual void TrackScreenView(const std::string& screenName) = 0;
};
struct IEventsTracker {
    virtual ~IEventsTracker() = default;
    // When Analytics calls this, `parameters` already holds the session values and is shared by
    // all the event modules, so copy it before changing anything.
    virtual void TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                            const std::optional<Params>& options) = 0;
};
struct INotificationsTracker {
    virtual ~INotificationsTracker() = default;
    virtual void TrackNotificationOpen(const std::string& notificationId) = 0;
};

} // namespace mibble::analytics
