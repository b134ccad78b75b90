// Takes the window's pointers (in screen pixels), wheel, keys and text to the widgets of the visible canvases, in the frame they come.
// A pointer goes to the topmost canvas and the topmost graphic under it; what no canvas takes is left to the world's own input.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Pointer.h"

#include <map>

namespace mibble::engine {

class Component;
class Engine;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a pointer moves before a press becomes a drag: a share of the screen's shorter side.
    float DragThreshold() const;

    // The widget that takes keys and text; the window's text input runs while there is one.
    void Focus(Component* focusable);
    Component* Focused() const { return _focused.Get(); }

    // The topmost node under a point in screen pixels whose graphic takes pointers, and the canvas it is on.
    Node* Raycast(glm::vec2 pixels, Canvas** canvas = nullptr) const;

private:
    struct Pointer {
        PointerData data;
        bool claimed = false;
        Weak<Node> hit;
        Weak<Component> hover, press, click, drag;
    };
    void Handle(const WindowEvent& event);
    void Down(const PointerEvent& event, glm::vec2 at);
    void Move(const PointerEvent& event, glm::vec2 at);
    void Up(const PointerEvent& event, glm::vec2 at);
    void Wheel(const WheelEvent& event, glm::vec2 at);
    void Hover(Pointer& pointer, Node* hit);
    void BeginDrag(Pointer& pointer);

    Engine& _engine;
    Subscription _events;
    std::map<int, Pointer> _pointers;
    Weak<Component> _focused;
};

} // namespace mibble::engine
