/*
 * Reads a stored text back as a JSON object and gives nullopt for empty, non-object or unparsable
 * text, so the property, counter and queue loaders can start empty without handling parse errors
 * themselves.
 */
#include "corvel/core/Storage.h"

#include "engine/core/Log.h"

namespace mibble::corvel {

std::optional<engine::json::Value> Storage::GetObject(const std::string& key) const
{
    auto text = GetString(key);
    if (text.empty())
        return std::nullopt;
    try {
        auto parsed = engine::json::Parse(text);
        if (parsed.is_object())
            return parsed;
        if (!parsed.is_null())
            engine::Log::Warning("stored {} is not a JSON object; it is left out", key);
    } catch (const std::exception& error) {
        engine::Log::Warning("stored {} is unreadable and left out: {}", key, error.what());
    }
    return std::nullopt;
}

} // namespace mibble::corvel
