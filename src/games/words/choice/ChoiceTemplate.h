// The choice stage's look: the topic's backdrop and a row of three picture cards on tinted plates.
#pragma once
#include "minigame/model/IMiniGame.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

minigame::IMiniGame& ChoiceTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
