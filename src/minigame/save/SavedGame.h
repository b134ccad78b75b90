// A level's saved progress, and the topic and level the menu chose for the game scene to start.
#pragma once
#include "content/Game.h"
#include "engine/json/Record.h"

#include <string>

namespace mibble::minigame {

struct SavedGame {
    content::Game game = content::Game::Recommended;
    std::string level;
    int stageIndex = 0;
};
MIBBLE_RECORD(SavedGame, game, level, stageIndex)

struct SelectGameLevel {
    content::Game GameType = content::Game::Recommended;
    std::string SelectLevel;
};
MIBBLE_RECORD(SelectGameLevel, GameType, SelectLevel)

} // namespace mibble::minigame
