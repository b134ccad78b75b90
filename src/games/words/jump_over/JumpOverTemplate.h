// Builds the jump-over stage with its tutorial hand.
#pragma once
#include "minigame/model/IMiniGame.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& JumpOverTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
