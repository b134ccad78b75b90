// Builds and registers the three analytics modules, starts the session, waits a bounded time for attribution,
// and only then passes events on.
#pragma once
#include "analytics/core/Analytics.h"
#include "analytics/modules/AttributionAnalyticsModule.h"
#include "analytics/modules/HostedAnalyticsModule.h"
#include "analytics/modules/KestrelAnalyticsModule.h"
#include "analytics/service/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace mibble::analytics {

// The attribution service's keys, from the settings.
struct AnalyticsKeys {
    std::string attributionAppId;
    std::string attributionDevKey;
};

// Holds references only, so both SDK objects must outlive the service that is given them.
struct AnalyticsSdks {
    IAttributionSdk& attribution;
    IHostedAnalyticsSdk& hosted;
};

// Has two states, before and after the end of Bootstrap, told apart by one flag. Only TrackEvent
// looks at it; user properties and the user id go straight through in both.
class AnalyticsService final : public IAnalyticsService {
public:
    // While true, each event that is passed on is also formatted by LogText and written to the
    // log.
    static constexpr bool IS_ENABLED_DEBUG = true;
    // The app's start-up sequence awaits Bootstrap, so this wait also delays remote config, saving
    // and the steps after them.
    static constexpr float kAttributionWaitSeconds = 8;

    AnalyticsService(AnalyticsKeys keys, Analytics& analytics, corvel::Kestrel& kestrel, AnalyticsSdks sdks,
                     engine::PreferenceStore& store);

    engine::Task<> Bootstrap(bool isStrict) override;
    void TrackEvent(const std::string& category, const std::string& action, std::optional<corvel::Params> parameters = std::nullopt,
                    std::optional<corvel::Params> options = std::nullopt) override;
    void SetUserProperty(const std::string& key, const corvel::PlainValue& value) override { _analytics.SetUserProperty(key, value); }
    void SetUserId(const std::string& key) override { _analytics.SetUserId(key); }
    engine::Task<std::string> GetHostedAppInstanceId() override;

    bool IsInitialized() const { return _isInitialized; }
    // The debug log text of one event.
    static std::string LogText(const std::string& category, const std::string& action, const std::optional<corvel::Params>& parameters,
                               const std::optional<corvel::Params>& options);

private:
    // Owns copies of the strings, since TrackEvent receives them by reference and the caller's may
    // be gone by the time of the replay.
    struct HeldCall {
        std::string category;
        std::string action;
        std::optional<corvel::Params> parameters;
        std::optional<corvel::Params> options;
    };

    AnalyticsKeys _keys;
    // Not owned; the same object is handed to the modules in Bootstrap.
    Analytics& _analytics;
    AnalyticsSdks _sdks;
    KestrelAnalyticsModule _kestrelModule;
    AttributionAnalyticsModule _attributionModule;
    HostedAnalyticsModule _hostedModule;
    // Grows only while _isInitialized is false. Its order is the order of tracking, and so of the
    // replay.
    std::vector<HeldCall> _deferredEventsPull;
    // Goes from false to true once, in Bootstrap, and is never set back.
    bool _isInitialized = false;
    // Empty means not known yet, which makes GetHostedAppInstanceId ask again.
    std::string _hostedAppInstanceId;
};

} // namespace mibble::analytics
