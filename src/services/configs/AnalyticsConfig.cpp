/*
 * Fills the key record from the settings map by position, so the four lookups must stay in the
 * order the fields are declared.
 */
#include "services/configs/AnalyticsConfig.h"

#include "services/configs/SettingValue.h"

namespace mibble::services::configs {

AnalyticsKeys AnalyticsKeys::FromSettings(const std::map<std::string, std::string>& settings)
{
    return {SettingValue(settings, "corvelApiKey"), SettingValue(settings, "hostedAnalyticsApiKey"),
            SettingValue(settings, "attributionAppId"), SettingValue(settings, "attributionDevKey")};
}

} // namespace mibble::services::configs
