// The templates of the word stages that take a touch or a voice, for the stage factory's list and the scene's
// screen navigator. Each builds its stage under the stage area from the scene's container.
#pragma once
#include "minigame/model/IMiniGame.h"
#include "navigation/base/ScreenTemplate.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& ChoiceTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& PartTemplate(engine::Node& parent, engine::Container& container);
minigame::IMiniGame& DragAndDropTemplate(engine::Node& parent, engine::Container& container);
// Pushes the speak-and-repeat screen on the scene's screen navigator.
minigame::IMiniGame& SpeakAndRepeatStage(engine::Node& parent, engine::Container& container);
navigation::ScreenTemplate SpeakAndRepeatScreenTemplate();

} // namespace mibble::games::words
