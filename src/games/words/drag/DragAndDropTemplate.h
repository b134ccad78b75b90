// The drag-and-drop stage's look: the topic's backdrop, Mibble, the word's picture on the left and its outline
// on a cream card on the right.
#pragma once
#include "minigame/model/IMiniGame.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& DragAndDropTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
