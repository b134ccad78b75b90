#include "engine/ui/Layout.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace mibble::engine {

namespace {

template <typename F> std::optional<float> LargestOfSources(const Node& node, F&& size)
{
    std::optional<float> best;
    for (auto& c : node.Components())
        if (auto* source = dynamic_cast<const ILayoutSource*>(c.get()); source && c->Enabled())
            best = std::max(best.value_or(0.0f), size(*source));
    return best;
}

} // namespace

float PreferredWidth(const Node& node)
{
    if (auto* element = node.Get<LayoutElement>(); element && element->preferredWidth)
        return *element->preferredWidth;
    if (auto width = LargestOfSources(node, [](const ILayoutSource& s) { return s.PreferredWidth(); }))
        return *width;
    auto* rect = node.Get<RectTransform>();
    return rect ? rect->Size().x : 0.0f;
}

float PreferredHeight(const Node& node, float width)
{
    if (auto* element = node.Get<LayoutElement>(); element && element->preferredHeight)
        return *element->preferredHeight;
    if (auto height = LargestOfSources(node, [width](const ILayoutSource& s) { return s.PreferredHeight(width); }))
        return *height;
    auto* rect = node.Get<RectTransform>();
    return rect ? rect->Size().y : 0.0f;
}

std::vector<RectTransform*> LayoutChildren(const Node& node)
{
    std::vector<RectTransform*> out;
    for (auto& child : node.Children()) {
        if (!child->ActiveSelf())
            continue;
        auto* element = child->Get<LayoutElement>();
        if (element && element->ignoreLayout)
            continue;
        if (auto* rect = child->Get<RectTransform>())
            out.push_back(rect);
    }
    return out;
}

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
        for (auto& c : node.Components())
            if (auto* self = dynamic_cast<ILayoutSelf*>(c.get()); self && c->Enabled())
                self->FitSelf(parent);
        rect->Fit(parent);
        own = rect->LocalRect();
        for (auto& c : node.Components())
            if (auto* group = dynamic_cast<ILayoutGroup*>(c.get()); group && c->Enabled())
                group->Arrange();
    } else {
        // A plain node between rectangles passes its parent's rectangle on, shifted into its own units.
        glm::vec2 at = node.LocalPosition();
        own.min -= at;
    }
    for (auto& child : node.Children())
        LayoutTree(*child, own, everything);
}

} // namespace mibble::engine
