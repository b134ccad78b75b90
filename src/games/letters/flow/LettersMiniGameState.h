// The letter game's stages: one lesson a letter.
#pragma once
#include "engine/json/Record.h"

namespace mibble::games::letters {

enum class LettersMiniGameState : int { LearnLetter = 0 };
MIBBLE_ENUM(LettersMiniGameState, LearnLetter)

} // namespace mibble::games::letters
