// A screen-space view that draws its subtree in tree order over the world. It sizes itself to the screen in canvas
// units: one reference pixel, scaled to the real screen's height so that layouts keep their proportions.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace mibble::engine {

class Canvas : public View {
public:
    explicit Canvas(const IDisplay& display) : _display(display) {}

    void SetReferenceResolution(glm::vec2 reference) { _reference = reference, MarkChanged(); }
    // Larger sorts in front and takes pointers first.
    int SortingOrder() const { return Depth(); }
    void SetSortingOrder(int order) { SetDepth(order); }
    Size ScreenSize() const { return _display.PixelSize(); }
    ScreenInsets SafeInsets() const { return _display.SafeInsets(); }
    // Screen pixels in one canvas unit.
    float ScaleFactor() const;
    // The whole screen in canvas units; (0, 0) is its bottom left.
    Rect Bounds() const;
    // A point in screen pixels (from the top left) in the local units of a node under this canvas.
    glm::vec2 ScreenToLocal(const Node& node, glm::vec2 pixels) const;

    // Places every rectangle below the canvas; runs each frame before drawing and before pointers are traced.
    void Layout();

    glm::mat4 WorldToPixels(Size screen) const override;
    Order DrawOrder() const override { return Order::ByTree; }

protected:
    void LateUpdate(double) override { Layout(); }

private:
    const IDisplay& _display;
    glm::vec2 _reference{1280, 720};
    // What the last layout pass was made for.
    Rect _laid{{0, 0}, {-1, -1}};
};

} // namespace mibble::engine
