/*
 * Gives the shared level flow the number game's stages, read through a parser that is kept by
 * reference and must outlive the manager.
 */
#include "games/numbers/flow/NumberMiniGameManager.h"

#include "games/numbers/flow/NumberMiniGameState.h"

namespace mibble::games::numbers {

NumberMiniGameManager::NumberMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser)
    : MiniGameManager(services)
    , _parser(parser)
{
}

std::vector<minigame::StageValue> NumberMiniGameManager::ReadStages()
{
    return _parser.GetStageValues<NumberMiniGameState>(StagesKeyName);
}

} // namespace mibble::games::numbers
