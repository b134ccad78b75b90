// Chooses the level after a finished one, among the topic's levels whose content is on the device.
#pragma once
#include "content/Game.h"

#include <string>

namespace mibble::minigame {

class IMiniGameLevelsSelector {
public:
    virtual ~IMiniGameLevelsSelector() = default;
    // In order the level after `currentLevel`, wrapping to the first; with no level present, `currentLevel`.
    // Marks `currentLevel` done for the random choice.
    virtual std::string GetNextLevel(content::Game currentGame, const std::string& currentLevel, bool useRandom) = 0;
    // What GetNextLevel would give in order, marking nothing: a game may ready the next level's pictures early.
    virtual std::string PeekNextLevel(content::Game currentGame, const std::string& currentLevel) const = 0;
};

} // namespace mibble::minigame
