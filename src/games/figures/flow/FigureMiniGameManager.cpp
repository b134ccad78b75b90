#include "games/figures/flow/FigureMiniGameManager.h"

#include "games/figures/flow/FigureMiniGameState.h"

#include <algorithm>

namespace mibble::games::figures {

FigureMiniGameManager::FigureMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser)
    : MiniGameManager(services)
    , _parser(parser)
{
}

std::vector<minigame::StageValue> FigureMiniGameManager::ReadStages()
{
    return _parser.GetStageValues<FigureMiniGameState>(StagesKey());
}

void FigureMiniGameManager::OnStagePicked(std::vector<minigame::StageValue>& stages)
{
    // The stage just picked has been read already, so it still plays when it is the introduction. A list of the
    // introduction alone keeps it: an empty list would leave the next stage change nothing to play.
    auto intro = minigame::StageValue::Of(FigureMiniGameState::Introductory);
    if (_introductoryStateShow && stages.size() > 1)
        if (auto it = std::ranges::find(stages, intro); it != stages.end())
            stages.erase(it);
    _introductoryStateShow = true;
}

} // namespace mibble::games::figures
