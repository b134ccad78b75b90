// The advertising network's key and unit ids. This app shows no ads: the key comes from the settings file
// ("adsSdkKey") and the unit ids stay empty.
#pragma once
#include <string>

namespace mibble::services::configs {

struct AdsUnitsIds {
    std::string rewardedId;
    std::string interstitialId;
    std::string bannerId;
    std::string appOpenId;
};

class AdsConfig {
public:
    AdsConfig(std::string sdkKey, AdsUnitsIds androidUnitsIds, AdsUnitsIds iOSUnitsIds)
        : _sdkKey(std::move(sdkKey)), _androidUnitsIds(std::move(androidUnitsIds)), _iOSUnitsIds(std::move(iOSUnitsIds))
    {
    }

    const std::string& SdkKey() const { return _sdkKey; }
    AdsUnitsIds AndroidUnitsIds() const { return _androidUnitsIds; }
    AdsUnitsIds IOSUnitsIds() const { return _iOSUnitsIds; }

private:
    std::string _sdkKey;
    AdsUnitsIds _androidUnitsIds;
    AdsUnitsIds _iOSUnitsIds;
};

} // namespace mibble::services::configs
