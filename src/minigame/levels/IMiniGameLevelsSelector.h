// Chooses the level after a finished one, among the topic's levels whose content is on the device.
#pragma once
#include "content/Game.h"

#include <string>

namespace mibble::minigame {

class IMiniGameLevelsSelector {
public:
    virtual ~IMiniGameLevelsSelector() = default;
    // In order the level after `currentLevel`, wrapping to the first; with no level present, `currentLevel`.
    virtual std::string GetNextLevel(content::Game currentGame, const std::string& currentLevel, bool useRandom) = 0;
};

} // namespace mibble::minigame
