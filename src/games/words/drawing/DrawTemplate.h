// Builds the drawing stage.
#pragma once
#include "minigame/model/IMiniGame.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& DrawTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
