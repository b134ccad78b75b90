// The layout pass: natural sizes come up from the leaves, rectangles go down from the canvas.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <vector>

namespace mibble::engine {

class Node;

// Something with a natural size in canvas units: text, a picture, a group of children.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float PreferredWidth() const = 0;
    // Text that wraps grows taller as it gets narrower.
    virtual float PreferredHeight(float width) const = 0;
};

// Sets its own rectangle before it is placed in its parent (fitting to content, the safe area).
class ILayoutSelf {
public:
    virtual ~ILayoutSelf() = default;
    virtual void FitSelf(const Rect& parent) = 0;
};

// Places its children once its own rectangle is known.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void Arrange() = 0;
};

// Overrides what a node's layout sources say, or takes it out of its parent's group. Like the groups' settings, its
// fields are read when it is added; a later change needs MarkLayoutChanged().
class LayoutElement : public Component {
public:
    std::optional<float> preferredWidth, preferredHeight;
    // Share of the space left over in a group that expands its children; 0 takes none.
    float flexibleWidth = 0, flexibleHeight = 0;
    bool ignoreLayout = false;
};

float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);
// Children that a group places: active, with a rectangle, not ignoring layout.
std::vector<RectTransform*> LayoutChildren(const Node& node);

// Places `node` in `parent` and then what is below it: only the subtrees that changed, or all with `everything`.
void LayoutTree(Node& node, const Rect& parent, bool everything = false);

} // namespace mibble::engine
