/*
 * Converts between canvas units and screen pixels and places the rectangles below the canvas.
 * Bounds and WorldToPixels share ScaleFactor, and ScreenToLocal inverts the resulting matrix for
 * one node. Layout returns early unless the bounds or the canvas node's layout changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mibble::engine {

float Canvas::ScaleFactor() const
{
    Size screen = ScreenSize();
    if (screen.width <= 0 || screen.height <= 0 || _reference.x <= 0 || _reference.y <= 0)
        return 1;
    // By height alone: a wider screen gets more canvas units across, a taller one the same layout larger.
    return float(screen.height) / _reference.y;
}

Rect Canvas::Bounds() const
{
    Size screen = ScreenSize();
    return {{0, 0}, glm::vec2(float(screen.width), float(screen.height)) / ScaleFactor()};
}

glm::mat4 Canvas::WorldToPixels(Size screen) const
{
    float s = ScaleFactor();
    // Canvas y runs up, pixel y down: at 1080 pixels high and scale 1.5, (100, 100) lands on (150,
    // 930).
    glm::mat4 toScreen = glm::translate(glm::mat4(1.0f), glm::vec3(0, float(screen.height), 0));
    toScreen = glm::scale(toScreen, glm::vec3(s, -s, 1));
    return toScreen * glm::inverse(GetNode().WorldMatrix());
}

glm::vec2 Canvas::ScreenToLocal(const Node& node, glm::vec2 pixels) const
{
    glm::mat4 toPixels = WorldToPixels(ScreenSize()) * node.WorldMatrix();
    glm::vec4 local = glm::inverse(toPixels) * glm::vec4(pixels, 0, 1);
    return {local.x, local.y};
}

void Canvas::Layout()
{
    Rect bounds = Bounds();
    // The negative size that `_laid` starts with matches no real screen, so the first pass places
    // everything.
    bool everything = !(bounds == _laid);
    Node& node = GetNode();
    if (!everything && !node.LayoutDirty())
        return;
    _laid = bounds;
    node.CleanLayout();
    for (auto& child : node.Children())
        LayoutTree(*child, bounds, everything);
}

} // namespace mibble::engine
