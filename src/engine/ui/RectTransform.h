// A rectangle placed relative to its parent's: anchors as fractions of the parent, a pivot, and offsets, in canvas
// units with y up. It owns its node's local position, which puts the pivot where the anchors say.
#pragma once
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace mibble::engine {

struct Rect {
    glm::vec2 min{0, 0};
    glm::vec2 size{0, 0};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    Rect Grown(float by) const { return {min - glm::vec2(by), size + glm::vec2(2 * by)}; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchors(glm::vec2 both) { SetAnchors(both, both); }
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 delta);
    // Fills the parent, inset by the offsets (the lower left corner's, and the upper right corner's).
    void Stretch(glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0});
    // Offsets of the corners from their anchors.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1) - _pivot); }
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);
    // Sets the size along one axis when the anchors do not stretch it.
    void SetSize(glm::vec2 size);

    // The rectangle in the node's own units: the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }
    glm::vec2 Size() const { return _size; }

    // Places the rectangle in a parent rectangle (in the parent's local units).
    void Fit(const Rect& parent);
    // The parent rectangle it was last fitted to.
    const Rect& ParentRect() const { return _parent; }

private:
    void Changed();
    void Refresh();

    glm::vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _anchoredPosition{0, 0};
    glm::vec2 _sizeDelta{100, 100};
    Rect _parent;
    glm::vec2 _size{100, 100};
};

} // namespace mibble::engine
