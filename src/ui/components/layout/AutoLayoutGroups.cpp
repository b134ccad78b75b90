#include "ui/components/layout/AutoLayoutGroups.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace mibble::ui::components {

namespace {

// What the group will give a child along its axis: its own size, or its natural size when the group sizes it.
float Extent(engine::RectTransform& child, engine::Axis axis, engine::ChildSize sizing)
{
    const engine::Node& node = child.GetNode();
    if (axis == engine::Axis::Horizontal)
        return sizing == engine::ChildSize::Keep ? child.Size().x : engine::PreferredWidth(node);
    return sizing == engine::ChildSize::Keep ? child.Size().y : engine::PreferredHeight(node, child.Size().x);
}

float Total(const engine::Node& group, engine::Axis axis, engine::ChildSize sizing, float spacing)
{
    auto children = engine::LayoutChildren(group);
    float total = 0;
    for (engine::RectTransform* child : children)
        total += Extent(*child, axis, sizing) + spacing;
    // An empty group has no gap to take back.
    return std::max(0.0f, total - spacing);
}

} // namespace

void AutoHorizontalLayoutGroup::FitSelf(const engine::Rect&)
{
    auto* rect = GetNode().Get<engine::RectTransform>();
    float width = Total(GetNode(), engine::Axis::Horizontal, childWidth, spacing) + padding.left + padding.right;
    rect->SetSize({width, rect->Size().y});
}

void AutoVerticalLayoutGroup::FitSelf(const engine::Rect&)
{
    auto* rect = GetNode().Get<engine::RectTransform>();
    float height = Total(GetNode(), engine::Axis::Vertical, childHeight, spacing) + padding.top + padding.bottom;
    rect->SetSize({rect->Size().x, height});
}

} // namespace mibble::ui::components
