// The word game's stage templates, each building its stage under the stage area, and the factory's list of them.
#pragma once
#include "minigame/factory/CustomGameFactory.h"
#include "navigation/base/ScreenTemplate.h"

#include <vector>

namespace mibble::games::words {

minigame::IMiniGame& JumpOverTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& LearningWordsSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& DrawTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& ChoiceTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& PartTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& DragAndDropTemplate(engine::Node& parent, engine::Container& container);
// Pushes the speak-and-repeat screen on the scene's screen navigator, which holds this template.
minigame::IMiniGame& SpeakAndRepeatStage(engine::Node& parent, engine::Container& container);
navigation::ScreenTemplate SpeakAndRepeatScreenTemplate();

// One line a kind of stage.
minigame::CustomGameFactory::Templates WordStageTemplates();
// The stages that are screens, pushed on the scene's own stack navigator.
std::vector<navigation::ScreenTemplate> WordScreenTemplates();

} // namespace mibble::games::words
