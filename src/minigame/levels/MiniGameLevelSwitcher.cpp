/*
 * Passes the topic to the recommended selector and returns its answer; the level plays no part.
 */
#include "minigame/levels/MiniGameLevelSwitcher.h"

namespace mibble::minigame {

engine::Task<bool> MiniGameLevelSwitcher::CheckSwitchGameLevel(content::Game currentGame, std::string /*level*/)
{
    co_return _recommendedGameSelector.RecommendedMiniGame(currentGame);
}

} // namespace mibble::minigame
