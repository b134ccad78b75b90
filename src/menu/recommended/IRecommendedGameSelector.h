// Decides what the recommended tiles start, what a tap does to saved progress, and where recommended mode goes next.
#pragma once
#include "content/Game.h"
#include "minigame/save/SavedGame.h"

namespace mibble::menu {

class MainMenuButtonItem;

class IRecommendedGameSelector {
public:
    virtual ~IRecommendedGameSelector() = default;
    // The first recommended tile keeps its level's progress and clears the others'; any other tile restarts its level.
    virtual void IsRecommendedLevel(const MainMenuButtonItem& item) = 0;
    // Tile 0 continues the first unfinished present level; the others pick a random present one. Throws
    // std::logic_error while no level has a record.
    virtual minigame::SavedGame GetRecommendedMiniGame(int index) = 0;
    // After a level of `game` ends in recommended mode: true when it has switched the app to another topic.
    virtual bool RecommendedMiniGame(content::Game game) = 0;
    virtual void GoToMainMenu() = 0;
};

} // namespace mibble::menu
