// The word games' backgrounds: per kind of stage one backdrop scene per topic, and per topic the colour of the
// full-screen fades.
#pragma once
#include "content/Game.h"
#include "engine/render/Color.h"

#include <string>
#include <vector>

namespace mibble::minigame {

struct BackgroundContainerItem {
    // A value of the word games' stage enumeration.
    int State = 0;
    std::string AnimalBackgroundAssetRef;
    std::string HomeBackgroundAssetRef;
    std::string ProfessionsBackgroundAssetRef;
    std::string FruitsBackgroundAssetRef;
};

struct FadeColorGame {
    content::Game Game = content::Game::Recommended;
    engine::Color Color;
};

struct BackgroundContainer {
    std::vector<BackgroundContainerItem> Items;
    std::vector<FadeColorGame> GameColor;
};

} // namespace mibble::minigame
