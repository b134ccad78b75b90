// The colour game's stages, as the remote stage list gives them; the names also key the stage colours.
#pragma once
#include "engine/json/Record.h"

namespace mibble::games::colors {

enum class ColorMiniGameState { FirstFindColor = 0, SpeakOutLoutColor = 1, SecondFindColor = 2 };
MIBBLE_ENUM(ColorMiniGameState, FirstFindColor, SpeakOutLoutColor, SecondFindColor)

inline constexpr const char* kColorMiniGameStages = "colorMiniGameStages";

} // namespace mibble::games::colors
