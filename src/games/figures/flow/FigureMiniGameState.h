// The stages of the shape game, as the remote stage list names them.
#pragma once
#include "engine/json/Record.h"

namespace mibble::games::figures {

enum class FigureMiniGameState { Introductory = 0, FindFigureCards = 1, SearchForPairedPictures = 2 };
MIBBLE_ENUM(FigureMiniGameState, Introductory, FindFigureCards, SearchForPairedPictures)

} // namespace mibble::games::figures
