/*
 * Holds events back until start-up has finished, then passes them on to the shared Analytics
 * object. Bootstrap gives that object to each module, initialises it, waits for attribution, and
 * only then opens the gate that TrackEvent checks. Held events are replayed through TrackEvent
 * itself, so early and late events take the same path.
 */
#include "analytics/service/AnalyticsService.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace mibble::analytics {

AnalyticsService::AnalyticsService(AnalyticsKeys keys, Analytics& analytics, corvel::Kestrel& kestrel, AnalyticsSdks sdks,
                                   engine::PreferenceStore& store)
    : _keys(std::move(keys)),
      _analytics(analytics),
      _sdks(sdks),
      _kestrelModule(kestrel),
      _attributionModule(sdks.attribution, store),
      _hostedModule(sdks.hosted)
{
}

engine::Task<> AnalyticsService::Bootstrap(bool isStrict)
{
    _kestrelModule.Initialize(_analytics);
    // An empty permission map: the attribution service is given no tracked event.
    _attributionModule.Initialize(_analytics, _keys.attributionAppId, _keys.attributionDevKey, PermittedEvents{}, 30, isStrict);
    _hostedModule.Initialize(_analytics);
    _analytics.Initialize();
    // Events tracked during this wait are still queued, because the flag below is not set yet.
    co_await _attributionModule.FillAttribution(kAttributionWaitSeconds);

    // Set before the replay: with the flag still false, TrackEvent would put each held call
    // straight back into the queue.
    _isInitialized = true;
    // The queue is emptied as it is taken, so no held event can be replayed twice.
    auto held = std::exchange(_deferredEventsPull, {});
    for (auto& call : held) {
        // One bad event must not keep the others, or start-up, from going on.
        try {
            // Only the two maps are moved; category and action stay whole for the error text
            // below.
            TrackEvent(call.category, call.action, std::move(call.parameters), std::move(call.options));
        } catch (const std::exception& error) {
            engine::Log::Error("a held analytics event {}/{} failed: {}", call.category, call.action, error.what());
        }
    }
}

std::string AnalyticsService::LogText(const std::string& category, const std::string& action,
                                      const std::optional<corvel::Params>& parameters, const std::optional<corvel::Params>& options)
{
    std::string lines;
    auto add = [&lines](const char* title, const corvel::Params& map) {
        lines += fmt::format("<b>{}:</b>\n", title);
        for (const auto& [key, value] : map)
            lines += fmt::format("{} {}\n", key, corvel::ToText(value));
    };
    // A map that is present but empty still prints its title; an absent one prints nothing, and
    // with both absent the text ends after the action's line.
    if (parameters)
        add("Params", *parameters);
    if (options)
        add("Options", *options);
    return fmt::format("<color=orange>Analytic Service:</color> <b>Category:</b> {0}\n<b>Action:</b> {1}\n{2}", category, action, lines);
}

void AnalyticsService::TrackEvent(const std::string& category, const std::string& action, std::optional<corvel::Params> parameters,
                                  std::optional<corvel::Params> options)
{
    if (!_isInitialized) {
        _deferredEventsPull.push_back({category, action, std::move(parameters), std::move(options)});
        return;
    }
    // Logged before the call below, which moves the parameters away. A held event is therefore
    // logged when it is replayed, not when it was tracked.
    if (IS_ENABLED_DEBUG)
        engine::Log::Info("{}", LogText(category, action, parameters, options));
    _analytics.TrackEvent(category, action, std::move(parameters), options);
}

engine::Task<std::string> AnalyticsService::GetHostedAppInstanceId()
{
    // Only a non-empty id counts as cached. After a failure or an empty answer the next call asks
    // the SDK again, and the caller gets an empty string rather than the exception.
    if (!_hostedAppInstanceId.empty())
        co_return _hostedAppInstanceId;
    try {
        _hostedAppInstanceId = co_await _sdks.hosted.GetAppInstanceId();
    } catch (const std::exception& error) {
        engine::Log::Info("hosted analytics instance id not known: {}", error.what());
    }
    co_return _hostedAppInstanceId;
}

} // namespace mibble::analytics
