// Hands the app's analytics to the hosted analytics service, with each parameter in the kind it takes.
#pragma once
#include "analytics/core/Analytics.h"
#include "analytics/sdk/HostedAnalyticsSdk.h"

namespace mibble::analytics {

// The base list decides what arrives here, since registration tests for each interface at compile
// time. INotificationsTracker is not among them, so notification opens do not come to this module.
class HostedAnalyticsModule final : public IUserIdTracker, public IUserPropsTracker, public IScreensTracker, public IEventsTracker {
public:
    static constexpr const char* TRACK_SCREEN_VIEW_EVENT_NAME = "screen_view";
    static constexpr const char* TRACK_SCREEN_VIEW_PARAMETR_NAME = "screen_name";

    explicit HostedAnalyticsModule(IHostedAnalyticsSdk& sdk) : _sdk(sdk) {}

    // Analytics keeps a plain pointer to this module, so the module must outlive its use there. A
    // second call would register it again and deliver everything twice.
    void Initialize(Analytics& analytics) { analytics.RegisterAnalyticsModule(*this); }
    void SetUserId(const std::string& userId) override { _sdk.SetUserId(userId); }
    // The SDK takes user properties only as text, so numbers lose their kind here, unlike event
    // parameters.
    void SetUserProperty(const std::string& name, const PlainValue& value) override { _sdk.SetUserProperty(name, corvel::ToText(value)); }
    void TrackScreenView(const std::string& screenName) override;
    void TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                    const std::optional<Params>& options) override;

    static std::vector<HostedParameter> Convert(const Params& parameters);

private:
    IHostedAnalyticsSdk& _sdk;
};

} // namespace mibble::analytics
