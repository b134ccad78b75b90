// The word game's stage templates: one line a kind of stage.
#pragma once
#include "minigame/factory/CustomGameFactory.h"

namespace mibble::games::words {

minigame::CustomGameFactory::Templates WordStageTemplates();

} // namespace mibble::games::words
