// Hands the app's analytics to the maker's event collector.
#pragma once
#include "analytics/core/Analytics.h"
#include "corvel/kestrel/Kestrel.h"

namespace mibble::analytics {

// Passes values on in their own kinds, with no conversion to text. Notification opens are not
// received.
class KestrelAnalyticsModule final : public IUserIdTracker, public IUserPropsTracker, public IScreensTracker, public IEventsTracker {
public:
    explicit KestrelAnalyticsModule(corvel::Kestrel& kestrel) : _kestrel(kestrel) {}

    void Initialize(Analytics& analytics);
    // The id travels as an ordinary property, so a property named "user_id" set through
    // SetUserProperty lands under the same name.
    void SetUserId(const std::string& userId) override { _kestrel.SetUserProperty("user_id", userId); }
    void SetUserProperty(const std::string& name, const PlainValue& value) override { _kestrel.SetUserProperty(name, value); }
    // A screen view becomes a plain event. It does not pass through WithSession, so it lacks the
    // session number and retention day.
    void TrackScreenView(const std::string& screenName) override { _kestrel.TrackEvent("navigation", {{"screenName", screenName}}); }
    void TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                    const std::optional<Params>&) override
    {
        _kestrel.TrackEvent(category + "_" + action, parameters);
    }

private:
    corvel::Kestrel& _kestrel;
};

} // namespace mibble::analytics
