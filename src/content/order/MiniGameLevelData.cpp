/*
 * Turns the JSON text of a level list into records, with an empty list for null.
 */
#include "content/order/MiniGameLevelData.h"

namespace mibble::content {

std::vector<MiniGameLevelData> ParseLevelDataList(std::string_view text)
{
    auto json = engine::json::Parse(text);
    if (json.is_null())
        return {};
    return engine::json::FromJson<std::vector<MiniGameLevelData>>(json);
}

} // namespace mibble::content
