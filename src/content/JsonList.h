// Remote lists as the content side reads them: an empty text or JSON null is an empty list.
#pragma once
#include "engine/json/Json.h"

#include <string_view>
#include <vector>

namespace mibble::content {

// Throws engine::json::JsonError on text that is not such a list.
template <typename T> std::vector<T> ParseJsonList(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    auto json = engine::json::Parse(text);
    if (json.is_null())
        return {};
    return engine::json::FromJson<std::vector<T>>(json);
}

} // namespace mibble::content
