// What the level selector needs to know of the content: a topic's levels in play order, and whether a level's
// content is on the device.
#pragma once
#include "content/Game.h"

#include <string>
#include <vector>

namespace mibble::minigame {

class ILevelCatalogue {
public:
    virtual ~ILevelCatalogue() = default;
    virtual std::vector<std::string> GetLevelsId(content::Game game) const = 0;
    virtual bool IsLevelPresent(content::Game game, const std::string& level) const = 0;
};

} // namespace mibble::minigame
