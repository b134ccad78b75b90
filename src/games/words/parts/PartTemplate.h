// The collect-the-parts stage's look: the topic's backdrop, the word's picture in the middle, and its two halves
// ready to fly apart.
#pragma once
#include "minigame/model/IMiniGame.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& PartTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
