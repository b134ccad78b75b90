/*
 * Works out natural sizes and final places for children in rows, columns and grids, and fits a
 * node to its content. The linear groups send both questions, how big they would like to be and
 * where each child goes, through one measuring routine, so the two answers follow the same rules.
 * Places are reckoned from the group's top left with y down, and one helper turns them into
 * anchored positions with y up. Nothing is kept between calls: children and their sizes are read
 * afresh each time.
 */
#include "engine/ui/LayoutGroups.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size)
{
    glm::vec2 pivot = child.Pivot();
    // Both anchors go to the parent's top left corner, so the size delta is the whole size. The
    // anchored position is where the pivot lands: a 100 by 40 child with a centred pivot at (10,
    // 20) gets (60, -40).
    child.SetAnchors({0, 1});
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

glm::vec2 LayoutGroup::Inner() const
{
    auto* rect = GetNode().Get<RectTransform>();
    glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

std::vector<LinearLayout::Slot> LinearLayout::Measure(glm::vec2 inner, bool fill) const
{
    std::vector<Slot> slots;
    for (RectTransform* child : LayoutChildren(GetNode())) {
        const Node& node = child->GetNode();
        glm::vec2 size = child->Size();
        if (childWidth != ChildSize::Keep)
            size.x = mibble::engine::PreferredWidth(node);
        // Filling across the row replaces the natural size at once. Filling along it has to wait
        // until every child has been measured.
        if (_axis == Axis::Vertical && childWidth == ChildSize::Fill && fill)
            size.x = inner.x;
        // Asked after the width is settled, since a height can depend on the width it is given.
        if (childHeight != ChildSize::Keep)
            size.y = mibble::engine::PreferredHeight(node, size.x);
        if (_axis == Axis::Horizontal && childHeight == ChildSize::Fill && fill)
            size.y = inner.y;
        slots.push_back({child, size});
    }
    int main = _axis == Axis::Horizontal ? 0 : 1;
    ChildSize mainSizing = main == 0 ? childWidth : childHeight;
    if (fill && mainSizing == ChildSize::Fill && !slots.empty()) {
        float used = spacing * float(slots.size() - 1);
        for (auto& slot : slots)
            used += slot.size[main];
        // With 320 units inside, spacing 10 and children of 40, 60 and 80, 200 are used and each
        // child gains 40. When the children already overflow, the share is zero and they keep
        // their natural sizes.
        float share = std::max(0.0f, inner[main] - used) / float(slots.size());
        for (auto& slot : slots)
            slot.size[main] += share;
    }
    return slots;
}

float LinearLayout::PreferredWidth() const
{
    // No box is known yet, so filling is off and the zero size passed here is never handed to a
    // child.
    auto slots = Measure({0, 0}, false);
    float width = 0;
    for (auto& slot : slots)
        width = _axis == Axis::Horizontal ? width + slot.size.x : std::max(width, slot.size.x);
    if (_axis == Axis::Horizontal && !slots.empty())
        width += spacing * float(slots.size() - 1);
    return width + padding.left + padding.right;
}

float LinearLayout::PreferredHeight(float width) const
{
    // A column fills here so that its children have their real width before their height is asked.
    // The zero inner height leaves nothing to share out, so the heights stay natural.
    auto slots = Measure({width - padding.left - padding.right, 0}, _axis == Axis::Vertical);
    float height = 0;
    for (auto& slot : slots)
        height = _axis == Axis::Vertical ? height + slot.size.y : std::max(height, slot.size.y);
    if (_axis == Axis::Vertical && !slots.empty())
        height += spacing * float(slots.size() - 1);
    return height + padding.top + padding.bottom;
}

void LinearLayout::Arrange()
{
    glm::vec2 inner = Inner();
    auto slots = Measure(inner, true);
    int main = _axis == Axis::Horizontal ? 0 : 1;
    int cross = 1 - main;
    float total = slots.empty() ? 0 : spacing * float(slots.size() - 1);
    for (auto& slot : slots)
        total += slot.size[main];
    // Fractions measured from the top left, as the children are placed.
    glm::vec2 align = AlignmentFraction(childAlignment);
    align.y = 1 - align.y;
    // The leftover is negative when the children overflow; a centred row then sticks out equally
    // at both ends.
    float at = (inner[main] - total) * align[main];
    for (auto& slot : slots) {
        glm::vec2 topLeft;
        topLeft[main] = at;
        topLeft[cross] = (inner[cross] - slot.size[cross]) * align[cross];
        Place(*slot.child, topLeft + glm::vec2(padding.left, padding.top), slot.size);
        at += slot.size[main] + spacing;
    }
}

int GridLayout::Columns(float innerWidth) const
{
    if (columns > 0)
        return columns;
    // A row of n cells has n - 1 gaps, so one extra gap is added to the width before dividing: 320
    // units with cells of 100 and gaps of 10 give 330 / 110 = 3. At least one column is returned,
    // since callers divide by the result.
    return std::max(1, int(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
}

float GridLayout::PreferredWidth() const
{
    int count = int(LayoutChildren(GetNode()).size());
    int perLine = columns > 0 ? columns : std::max(1, count);
    int across = startAxis == Axis::Vertical ? (count + perLine - 1) / perLine : perLine;
    return padding.left + padding.right + float(across) * cellSize.x + float(across - 1) * spacing.x;
}

float GridLayout::PreferredHeight(float width) const
{
    int count = int(LayoutChildren(GetNode()).size());
    int across = Columns(width - padding.left - padding.right);
    int rows = startAxis == Axis::Vertical && columns > 0 ? std::min(columns, count) : (count + across - 1) / across;
    return padding.top + padding.bottom + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y;
}

void GridLayout::Arrange()
{
    glm::vec2 inner = Inner();
    auto children = LayoutChildren(GetNode());
    int count = int(children.size());
    bool byColumn = startAxis == Axis::Vertical && columns > 0;
    int across = byColumn ? std::max(1, (count + columns - 1) / columns) : Columns(inner.x);
    // Only columns that hold a cell count towards the block, so two cells in a grid four wide are
    // aligned as a block of two.
    int used = std::min(across, count);
    int rows = byColumn ? std::min(columns, count) : (count + across - 1) / across;
    glm::vec2 block{float(used) * cellSize.x + float(std::max(0, used - 1)) * spacing.x,
                    float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y};
    glm::vec2 align = AlignmentFraction(childAlignment);
    align.y = 1 - align.y;
    glm::vec2 start = (inner - block) * align + glm::vec2(padding.left, padding.top);
    for (int i = 0; i < count; ++i) {
        // With three cells to a line, child 5 is at column 1, row 2 when filling columns, and at
        // column 2, row 1 when filling rows.
        glm::vec2 cell = byColumn ? glm::vec2{float(i / columns), float(i % columns)} : glm::vec2{float(i % across), float(i / across)};
        Place(*children[i], start + cell * (cellSize + spacing), cellSize);
    }
}

void ContentSizeFitter::FitSelf(const Rect&)
{
    auto* rect = GetNode().Get<RectTransform>();
    if (!rect)
        return;
    glm::vec2 size = rect->Size();
    if (horizontal == Fit::Preferred)
        size.x = PreferredWidth(GetNode());
    // Uses the width just chosen, which the rectangle itself does not have until SetSize below.
    if (vertical == Fit::Preferred)
        size.y = PreferredHeight(GetNode(), size.x);
    rect->SetSize(size);
}

} // namespace mibble::engine
