/*
 * Forwards user ids, screens and permitted events to the attribution SDK, and brings its answer
 * back as user properties. Initialize has to run before FillAttribution, which needs both the
 * handler and the Analytics pointer set there. The module takes no user properties itself, so
 * those it sets go only to other modules.
 */
#include "analytics/modules/AttributionAnalyticsModule.h"

#include "engine/core/Log.h"

namespace mibble::analytics {

void AttributionAnalyticsModule::Initialize(Analytics& analytics, const std::string& appId, const std::string& devKey,
                                            std::optional<PermittedEvents> permittedEvents, int, bool anonymizeUser)
{
    _analytics = &analytics;
    _permittedEvents = std::move(permittedEvents);
    // The handler must exist before Init takes its receiver, and the receiver must be in place
    // before Start, which may answer at once, as NullAttributionSdk does.
    _attributionHandler = std::make_unique<AttributionHandler>(_sdk, _store);
    _sdk.Init(devKey, appId, _attributionHandler->MakeReceiver());
    _sdk.AnonymizeUser(anonymizeUser);
    _sdk.Start();
    analytics.RegisterAnalyticsModule(*this);
}

void AttributionAnalyticsModule::TrackEvent(const std::string& category, const std::string& action, const Params& parameters,
                                            const std::optional<Params>&)
{
    if (_permittedEvents) {
        auto it = _permittedEvents->find(category);
        // With {"session": {"first"}} permitted, session/first passes, while session/started and
        // any other category are dropped. Without a list, everything passes.
        if (it == _permittedEvents->end() || (it->second && !it->second->contains(action)))
            return;
    }
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : parameters)
        values[name] = corvel::ToText(value);
    _sdk.SendEvent(category + "_" + action, values);
}

engine::Task<> AttributionAnalyticsModule::FillAttribution(float timeout)
{
    auto attribution = co_await _attributionHandler->GetAttribution(timeout);
    engine::Log::Info("ATTRIBUTION: {}", attribution.ToJson().dump());
    // Names the attribution lacks are skipped, not set empty. If the wait ends with no answer,
    // only af_status is set.
    Params userProps;
    for (auto [to, from] : {std::pair{"af_status", "af_status"}, {"af_media_source", "media_source"}, {"af_campaign", "campaign"},
                            {"af_campaign_id", "campaign_id"}})
        if (const auto* value = attribution.Find(from))
            userProps.Set(to, *value);
    _analytics->SetUserPropertiesBulk(userProps);
}

} // namespace mibble::analytics
