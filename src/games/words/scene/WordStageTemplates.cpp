#include "games/words/scene/WordStageTemplates.h"

#include "games/words/flow/LearningWordsMiniGameState.h"

namespace mibble::games::words {

minigame::CustomGameFactory::Templates WordStageTemplates()
{
    using enum LearningWordsMiniGameState;
    using minigame::StageValue;
    return {
        {StageValue::Of(JumpOver), JumpOverTemplate},
        {StageValue::Of(SpeakOutLout), LearningWordsSpeakOutLoutTemplate},
        {StageValue::Of(Drawing), DrawTemplate},
    };
}

std::vector<navigation::ScreenTemplate> WordScreenTemplates() { return {}; }

} // namespace mibble::games::words
