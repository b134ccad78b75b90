// The kinds of stage a word is played through; the remote stage list names them by value.
#pragma once
#include "engine/json/Record.h"

namespace mibble::games::words {

enum class LearningWordsMiniGameState {
    JumpOver = 0,
    SpeakOutLout = 1,
    ChoiceCard = 2,
    Drawing = 3,
    CollectionPart = 4,
    SpeakAndRepeatOutLout = 5,
    DragAndDropPart = 6,
};
MIBBLE_ENUM(LearningWordsMiniGameState, JumpOver, SpeakOutLout, ChoiceCard, Drawing, CollectionPart, SpeakAndRepeatOutLout,
            DragAndDropPart)

} // namespace mibble::games::words
