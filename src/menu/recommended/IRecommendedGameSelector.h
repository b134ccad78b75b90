// Decides what the recommended tiles start, what a tap does to saved progress, and where recommended mode goes next.
#pragma once
#include "content/Game.h"
#include "minigame/levels/IRecommendedGameSelector.h"
#include "minigame/progress/SavedGame.h"

namespace mibble::menu {

class MainMenuButtonItem;

// The menu's side of the selector; the level switcher's side is the base.
class IRecommendedGameSelector : public minigame::IRecommendedGameSelector {
public:
    // The first recommended tile keeps its level's progress and clears the others'; any other tile restarts its level.
    virtual void IsRecommendedLevel(const MainMenuButtonItem& item) = 0;
    // Tile 0 continues the first unfinished present level; the others pick a random present one. Throws
    // std::logic_error while no level has a record.
    virtual minigame::SavedGame GetRecommendedMiniGame(int index) = 0;
    virtual void GoToMainMenu() = 0;
};

} // namespace mibble::menu
