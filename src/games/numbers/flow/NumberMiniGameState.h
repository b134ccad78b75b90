// The stages a number level can list; the remote stage list holds their integer values.
#pragma once
#include "engine/json/Record.h"

namespace mibble::games::numbers {

enum class NumberMiniGameState { LearnNumber = 0 };
MIBBLE_ENUM(NumberMiniGameState, LearnNumber)

} // namespace mibble::games::numbers
