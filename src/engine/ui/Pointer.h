// What a widget hears from a pointer, and the small interfaces it implements to hear it. A component gets an event
// when it sits on the node a pointer hit or on one of its ancestors; the nearest one that listens takes it.
#pragma once
#include "engine/core/Weak.h"
#include "engine/ports/Window.h"

#include <glm/vec2.hpp>

namespace mibble::engine {

class Canvas;
class Node;

struct PointerData {
    // The finger, or -1 for the mouse.
    int id = -1;
    // Screen pixels from the top left.
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    // Movement since the last event, in screen pixels.
    glm::vec2 delta{0, 0};
    // Wheel steps; positive y rolls away from the user.
    glm::vec2 scroll{0, 0};
    // The canvas the pointer went down on, to take positions into a widget's units.
    Canvas* canvas = nullptr;
    bool pressed = false;
    bool dragging = false;
    // Still a click: it has not moved past the drag threshold.
    bool clickable = false;

    // The position in a node's local units.
    glm::vec2 LocalPosition(const Node& node) const;
    // The movement since the press in a node's local units (y up).
    glm::vec2 LocalDragDelta(const Node& node) const;
};

class IPointerHover {
public:
    virtual ~IPointerHover() = default;
    virtual void OnPointerEnter(const PointerData& pointer) = 0;
    virtual void OnPointerExit(const PointerData& pointer) = 0;
};

class IPointerPress {
public:
    virtual ~IPointerPress() = default;
    virtual void OnPointerDown(const PointerData& pointer) = 0;
    // Also when a drag takes the pointer away, so a pressed look always ends.
    virtual void OnPointerUp(const PointerData& pointer) = 0;
};

class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    // Down and up on the same widget without moving past the drag threshold.
    virtual void OnPointerClick(const PointerData& pointer) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // A pointer went down on or under this widget: a moving list stops under the finger.
    virtual void OnPotentialDrag(const PointerData&) {}
    // Asked once, when the pointer first passes the threshold; a widget that refuses lets an ancestor take it.
    virtual bool AcceptsDrag(glm::vec2 /*pixelsMoved*/) const { return true; }
    virtual void OnBeginDrag(const PointerData& pointer) = 0;
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // A widget that refuses lets an ancestor take the wheel; when none accepts, the nearest takes it anyway.
    virtual bool AcceptsScroll(glm::vec2 /*scroll*/) const { return true; }
    virtual void OnScroll(const PointerData& pointer) = 0;
};

// A widget that takes keys and text while it has the focus.
class IFocusable {
public:
    enum class After { KeepFocus, ReleaseFocus };
    virtual ~IFocusable() = default;
    virtual void OnFocus() = 0;
    virtual void OnBlur() = 0;
    virtual After OnText(const TextEvent& text) = 0;
    virtual After OnKey(const KeyEvent& key) = 0;
};

} // namespace mibble::engine
