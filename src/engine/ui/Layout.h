// The layout pass: rectangles go down from the canvas, along the branches that changed since the last one.
#pragma once
#include "engine/ui/RectTransform.h"

namespace mibble::engine {

class Node;

// Places `node` in `parent` and then what is below it: only the subtrees that changed, or all with `everything`.
void LayoutTree(Node& node, const Rect& parent, bool everything = false);

} // namespace mibble::engine
