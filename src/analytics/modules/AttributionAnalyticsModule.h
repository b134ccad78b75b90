// Hands the app's analytics to the attribution service, which passes on only the events it is allowed.
#pragma once
#include "analytics/core/Analytics.h"
#include "analytics/modules/AttributionHandler.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace mibble::analytics {

// Category to the actions allowed; a category without a set allows every action.
using PermittedEvents = std::map<std::string, std::optional<std::set<std::string>>>;

class AttributionAnalyticsModule final : public IUserIdTracker, public IScreensTracker, public IEventsTracker {
public:
    AttributionAnalyticsModule(IAttributionSdk& sdk, engine::PreferenceStore& store) : _sdk(sdk), _store(store) {}

    // `iosAttTimeout` has no use on this platform.
    void Initialize(Analytics& analytics, const std::string& appId, const std::string& devKey,
                    std::optional<PermittedEvents> permittedEvents, int iosAttTimeout, bool anonymizeUser);
    // Waits for the attribution, then sets what it holds as user properties.
    engine::Task<> FillAttribution(float timeout);

    void SetUserId(const std::string& userId) override { _sdk.SetCustomerUserId(userId); }
    void TrackScreenView(const std::string& screenName) override { _sdk.SendEvent("navigate", {{"screenName", screenName}}); }
    void TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                    const std::optional<Params>& options) override;

private:
    IAttributionSdk& _sdk;
    engine::PreferenceStore& _store;
    Analytics* _analytics = nullptr;
    std::optional<PermittedEvents> _permittedEvents;
    std::unique_ptr<AttributionHandler> _attributionHandler;
};

} // namespace mibble::analytics
