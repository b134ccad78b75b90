// Decides, before a game moves on to its next level, whether the recommended mode takes the child elsewhere.
#pragma once
#include "engine/tasks/Task.h"
#include "minigame/levels/IRecommendedGameSelector.h"

#include <string>

namespace mibble::minigame {

class IMiniGameLevelSwitcher {
public:
    virtual ~IMiniGameLevelSwitcher() = default;
    // True when the game must not go on to `level`.
    virtual engine::Task<bool> CheckSwitchGameLevel(content::Game currentGame, std::string level) = 0;
};

class MiniGameLevelSwitcher final : public IMiniGameLevelSwitcher {
public:
    explicit MiniGameLevelSwitcher(IRecommendedGameSelector& recommendedGameSelector)
        : _recommendedGameSelector(recommendedGameSelector)
    {
    }
    engine::Task<bool> CheckSwitchGameLevel(content::Game currentGame, std::string level) override;

private:
    IRecommendedGameSelector& _recommendedGameSelector;
};

} // namespace mibble::minigame
