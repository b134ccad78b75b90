// How the colour answers look: a row at the bottom of the screen of round swatches on white.
#pragma once
#include "engine/render/Color.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::colors {

class ChoiceColorPanel;

// The panel, below the screen's bottom edge until its first question.
ChoiceColorPanel& AddChoiceColorPanel(engine::Node& canvas, engine::Container& container);

} // namespace mibble::games::colors
