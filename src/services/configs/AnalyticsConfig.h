// The keys of the remote services: the SDK's token and the analytics modules' keys. They come from the settings
// file, under these member names, and are never logged.
#pragma once
#include <map>
#include <string>

namespace mibble::services::configs {

struct AnalyticsKeys {
    std::string corvelApiKey;
    std::string hostedAnalyticsApiKey;
    std::string attributionAppId;
    std::string attributionDevKey;

    // Unset keys stay empty.
    static AnalyticsKeys FromSettings(const std::map<std::string, std::string>& settings);
};

class AnalyticsConfig {
public:
    AnalyticsConfig(AnalyticsKeys androidAnalyticsKeys, AnalyticsKeys iOSAnalyticsKeys)
        : _androidAnalyticsKeys(std::move(androidAnalyticsKeys)), _iOSAnalyticsKeys(std::move(iOSAnalyticsKeys))
    {
    }

    // The record every build of ours reads, at start-up and in analytics.
    AnalyticsKeys AndroidAnalyticsKeys() const { return _androidAnalyticsKeys; }
    AnalyticsKeys IOSAnalyticsKeys() const { return _iOSAnalyticsKeys; }

private:
    AnalyticsKeys _androidAnalyticsKeys;
    AnalyticsKeys _iOSAnalyticsKeys;
};

} // namespace mibble::services::configs
