#include "games/letters/flow/LetterMiniGameManager.h"

#include "games/letters/flow/LettersMiniGameState.h"

namespace mibble::games::letters {

LetterMiniGameManager::LetterMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& statesParser)
    : MiniGameManager(services)
    , _statesParser(statesParser)
{
}

std::vector<minigame::StageValue> LetterMiniGameManager::ReadStages()
{
    // Every letter plays the list's first stage; the rest of the list is not played.
    auto stages = _statesParser.GetStageValues<LettersMiniGameState>(StagesKey());
    if (stages.size() > 1)
        stages.erase(stages.begin() + 1, stages.end());
    return stages;
}

} // namespace mibble::games::letters
