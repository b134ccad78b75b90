// One value of the settings file, empty when unset.
#pragma once
#include <map>
#include <string>

namespace mibble::services::configs {

inline std::string SettingValue(const std::map<std::string, std::string>& settings, const std::string& key)
{
    auto it = settings.find(key);
    return it == settings.end() ? std::string() : it->second;
}

} // namespace mibble::services::configs
