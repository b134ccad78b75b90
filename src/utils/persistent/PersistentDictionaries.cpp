/*
 * Moves single values between the persistent maps and the preference store. The base class's Get
 * and Set build the prefixed key and then call these overrides; Set also records the key in the
 * list, so nothing here touches that list.
 */
#include "utils/persistent/PersistentDictionaries.h"

namespace mibble::utils {

bool PersistentBoolDictionary::GetPrefValue(const std::string& prefKey, const bool& defaultValue) const
{
    return Store().GetInt(prefKey, defaultValue ? 1 : 0) != 0;
}

void PersistentBoolDictionary::SetPrefValue(const std::string& prefKey, const bool& value)
{
    Store().SetInt(prefKey, value ? 1 : 0);
}

int PersistentIntDictionary::GetPrefValue(const std::string& prefKey, const int& defaultValue) const
{
    return Store().GetInt(prefKey, defaultValue);
}

void PersistentIntDictionary::SetPrefValue(const std::string& prefKey, const int& value) { Store().SetInt(prefKey, value); }

std::string PersistentStringDictionary::GetPrefValue(const std::string& prefKey, const std::string& defaultValue) const
{
    auto text = Store().GetString(prefKey);
    // After Set("name", ""), a Get with default "x" returns "x".
    return text.empty() ? defaultValue : text;
}

void PersistentStringDictionary::SetPrefValue(const std::string& prefKey, const std::string& value)
{
    Store().SetString(prefKey, value);
}

} // namespace mibble::utils
