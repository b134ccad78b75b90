#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

void LayoutTree(Node& node, const Rect& parent, bool everything)
{
    if (!node.ActiveSelf())
        return;
    auto* rect = node.Get<RectTransform>();
    // Nothing here changed and the parent is where it was: the last pass left this subtree as it would leave it now.
    // A plain node does not keep its parent's rectangle, so its children judge for themselves.
    if (!everything && !node.LayoutDirty() && rect && rect->ParentRect() == parent)
        return;
    // Cleared first, so that what this pass changes marks the nodes above it for another look next frame.
    node.CleanLayout();
    Rect own = parent;
    if (rect) {
        rect->Fit(parent);
        own = rect->LocalRect();
    } else {
        // A plain node between rectangles passes its parent's rectangle on, shifted into its own units.
        glm::vec2 at = node.LocalPosition();
        own.min -= at;
    }
    for (auto& child : node.Children())
        LayoutTree(*child, own, everything);
}

} // namespace mibble::engine
