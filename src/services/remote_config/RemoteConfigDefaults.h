// The packaged defaults of every remote key, one member per key, handed out as text.
#pragma once
#include "engine/json/Json.h"

#include <optional>
#include <string>

namespace mibble::services::remote_config {

class RemoteConfigDefaults {
public:
    // Throws std::runtime_error when the text is not one JSON object.
    explicit RemoteConfigDefaults(const std::string& jsonText);

    const engine::json::Value& GetDefaults() const { return _defaultsJObject; }
    // The member as text: text as it stands, a bool as "True" or "False", a number as its digits, a list or record
    // as its JSON. None for a key that is not a member.
    std::optional<std::string> TextOf(const std::string& key) const;

private:
    engine::json::Value _defaultsJObject;
};

} // namespace mibble::services::remote_config
