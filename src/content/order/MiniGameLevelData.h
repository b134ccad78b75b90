// One topic's ordered ids, the element of the level and level-content lists of remote configuration.
#pragma once
#include "content/Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace mibble::content {

struct MiniGameLevelData {
    Game GameType = Game::Recommended;
    std::vector<std::string> Levels;
};
MIBBLE_RECORD(MiniGameLevelData, GameType, Levels)

// JSON null, or an entry without `Levels`, reads as an empty list. Throws engine::json::JsonError on bad text.
std::vector<MiniGameLevelData> ParseLevelDataList(std::string_view text);

} // namespace mibble::content
