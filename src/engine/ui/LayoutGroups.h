// Groups that place their children in a row, a column or a grid, and a fitter that sizes a node to its content.
#pragma once
#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

namespace mibble::engine {

// How a group sizes its children along one axis.
enum class ChildSize {
    Keep,      // as the child set it
    Preferred, // to the child's natural size
    Fill,      // natural size, then a share of what is left along the row, or the whole width across it
};

enum class Axis { Horizontal, Vertical };

class LayoutGroup : public Component, public ILayoutSource, public ILayoutGroup {
public:
    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;

protected:
    // Puts a child's rectangle at `topLeft` (from the group's top left, y down) with `size`.
    static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    glm::vec2 Inner() const;
};

class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis axis) : _axis(axis) {}
    float spacing = 0;
    ChildSize childWidth = ChildSize::Keep;
    ChildSize childHeight = ChildSize::Keep;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    struct Slot {
        RectTransform* child;
        glm::vec2 size;
    };
    // Children sized for an inner box; `fill` spreads the main axis's leftover.
    std::vector<Slot> Measure(glm::vec2 inner, bool fill) const;

    Axis _axis;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

// Fills rows from the top left; with no column count, as many columns as fit. Started on the vertical axis it
// fills columns instead, and `columns` counts the cells of each column.
class GridLayout : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    int columns = 0;
    Axis startAxis = Axis::Horizontal;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    int Columns(float innerWidth) const;
};

enum class Fit { Unconstrained, Preferred };

class ContentSizeFitter : public Component, public ILayoutSelf {
public:
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
    void FitSelf(const Rect& parent) override;
};

} // namespace mibble::engine
