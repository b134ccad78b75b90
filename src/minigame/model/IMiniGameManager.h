// What shared stages ask of the running game: its level, its topic and the colour its fades are painted in.
#pragma once
#include "content/Game.h"
#include "engine/render/Color.h"

#include <string>

namespace mibble::minigame {

class IMiniGameManager {
public:
    virtual ~IMiniGameManager() = default;
    virtual const std::string& GetCurrentLevel() const = 0;
    virtual content::Game GetCurrentGame() const = 0;
    virtual engine::Color GetBackgroundColor() const = 0;
};

} // namespace mibble::minigame
