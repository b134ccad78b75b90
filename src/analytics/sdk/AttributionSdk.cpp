/*
 * Parses attribution text, letting only a JSON object through.
 */
#include "analytics/sdk/AttributionSdk.h"

#include "engine/json/Json.h"

namespace mibble::analytics {

corvel::Params NullAttributionSdk::ParseCallback(const std::string& text)
{
    auto parsed = engine::json::Parse(text);
    // Arrays and bare numbers are valid JSON but have no names to look up; OnAttributionSuccess
    // catches the throw.
    if (!parsed.is_object())
        throw std::runtime_error("attribution data is not a JSON object");
    return corvel::Params::FromJson(parsed);
}

} // namespace mibble::analytics
