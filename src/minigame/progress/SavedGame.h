// The progress of one level, and the level the child chose: the records of the game save packages.
#pragma once
#include "content/Game.h"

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

inline constexpr const char* kCurrentSelectGame = "CurrentSelectGame";
inline constexpr const char* kMiniGameProgress = "miniGameProgress";

} // namespace mibble::minigame
