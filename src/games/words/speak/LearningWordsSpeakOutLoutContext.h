// The word's pronunciation video, with the word's picture on the card at every cue.
#pragma once
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "minigame/speak/SpeakOutLoutContext.h"

namespace mibble::games::words {

class LearningWordsSpeakOutLoutContext final : public minigame::SpeakOutLoutContext {
public:
    using SpeakOutLoutContext::SpeakOutLoutContext;

protected:
    engine::Task<> SetContent() override;
};

} // namespace mibble::games::words
