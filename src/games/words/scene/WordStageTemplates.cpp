/*
 * Ties each stage state to the function that builds it, and lists the screens for the stack
 * navigator. Only function addresses are stored, so nothing is built until a template is called.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "games/words/flow/LearningWordsMiniGameState.h"

namespace mibble::games::words {

minigame::CustomGameFactory::Templates WordStageTemplates()
{
    using enum LearningWordsMiniGameState;
    using minigame::StageValue;
    // A state without a line here has no template to build its stage from.
    return {
        {StageValue::Of(JumpOver), JumpOverTemplate},
        {StageValue::Of(SpeakOutLout), LearningWordsSpeakOutLoutTemplate},
        {StageValue::Of(ChoiceCard), ChoiceTemplate},
        {StageValue::Of(Drawing), DrawTemplate},
        {StageValue::Of(CollectionPart), PartTemplate},
        {StageValue::Of(SpeakAndRepeatOutLout), SpeakAndRepeatStage},
        {StageValue::Of(DragAndDropPart), DragAndDropTemplate},
    };
}

std::vector<navigation::ScreenTemplate> WordScreenTemplates() { return {SpeakAndRepeatScreenTemplate()}; }

} // namespace mibble::games::words
