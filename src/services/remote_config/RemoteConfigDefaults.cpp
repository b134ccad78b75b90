/*
 * Parses the packaged defaults once and converts single members to text on request. The
 * constructor rejects anything but a JSON object, so lookups can rely on finding members by key.
 */
#include "services/remote_config/RemoteConfigDefaults.h"

#include <stdexcept>

namespace mibble::services::remote_config {

RemoteConfigDefaults::RemoteConfigDefaults(const std::string& jsonText)
{
    try {
        _defaultsJObject = engine::json::Value::parse(jsonText);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("remote configuration defaults do not parse: ") + e.what());
    }
    if (!_defaultsJObject.is_object())
        throw std::runtime_error("remote configuration defaults must be one JSON object");
}

std::optional<std::string> RemoteConfigDefaults::TextOf(const std::string& key) const
{
    auto it = _defaultsJObject.find(key);
    if (it == _defaultsJObject.end())
        return std::nullopt;
    const auto& value = *it;
    // Strings are returned directly because dumping them would add JSON quotes and escapes.
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    // A null member gives empty text, which callers can tell apart from the missing key's nullopt.
    if (value.is_null())
        return std::string();
    return value.dump();
}

} // namespace mibble::services::remote_config
