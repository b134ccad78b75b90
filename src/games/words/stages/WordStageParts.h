// What every word stage is built from: its root filling the stage area, named after its class, and the topic's
// backdrop for the kind of stage being played.
#pragma once
#include "minigame/mibble/MibbleAnimationView.h"

#include <string>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

engine::Node& AddStageRoot(engine::Node& parent, std::string name);
// Behind everything else in `stage`; nothing when the topic has no backdrop for this kind of stage.
void AddWordBackdrop(engine::Node& stage, engine::Container& container);
// Mibble standing with its feet on `node`'s origin, `height` canvas units tall, driven by its triggers.
minigame::MibbleAnimationView& AddStageMibble(engine::Node& node, engine::Container& container, float height);

} // namespace mibble::games::words
