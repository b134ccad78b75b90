// One topic's ordered ids, the element of the level and level-content lists of remote configuration.
#pragma once
#include "content/Game.h"
#include "content/JsonList.h"

#include <string>
#include <string_view>
#include <vector>

namespace mibble::content {

struct MiniGameLevelData {
    Game GameType = Game::Recommended;
    std::vector<std::string> Levels;
};
MIBBLE_RECORD(MiniGameLevelData, GameType, Levels)

// An entry without `Levels` has none. Throws engine::json::JsonError on bad text.
inline std::vector<MiniGameLevelData> ParseLevelDataList(std::string_view text) { return ParseJsonList<MiniGameLevelData>(text); }

} // namespace mibble::content
