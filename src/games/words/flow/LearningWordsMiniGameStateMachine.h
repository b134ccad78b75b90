// One state per kind of word stage, registered in the enumeration's order.
#pragma once
#include "games/words/flow/LearningWordsMiniGameState.h"
#include "minigame/model/MiniGameStateMachine.h"

namespace mibble::games::words {

using LearningWordsMiniGameStateMachine = minigame::MiniGameStateMachine<
    LearningWordsMiniGameState::JumpOver, LearningWordsMiniGameState::SpeakOutLout, LearningWordsMiniGameState::ChoiceCard,
    LearningWordsMiniGameState::Drawing, LearningWordsMiniGameState::CollectionPart,
    LearningWordsMiniGameState::SpeakAndRepeatOutLout, LearningWordsMiniGameState::DragAndDropPart>;

} // namespace mibble::games::words
