// The word game's stage templates, each building its stage under the stage area, and the factory's list of them.
#pragma once
#include "minigame/factory/CustomGameFactory.h"

namespace mibble::games::words {

minigame::IMiniGame& JumpOverTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& LearningWordsSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& DrawTemplate(engine::Node& parent, engine::Container& container);

// One line a kind of stage.
minigame::CustomGameFactory::Templates WordStageTemplates();

} // namespace mibble::games::words
