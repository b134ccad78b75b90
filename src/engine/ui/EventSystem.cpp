/*
 * Turns window events into calls on the widgets under them. Raycast finds the topmost node, and
 * FindHandler climbs from there to the nearest component that has the wanted interface. Down
 * stores the handlers it found in the pointer's entry, and Move and Up work from those, so a press
 * stays with its widget wherever the pointer goes. BeginDrag may move the pointer from the pressed
 * widget to a drag handler, which also rules out the click. Handlers are held weakly and looked up
 * again before use, because a callback may remove them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace mibble::engine {

namespace {

// Begins at the node itself, so a picture inside a button leads to the button. Disabled components
// are skipped and the climb goes on; a null start gives null.
template <typename I> Component* FindHandler(Node* from)
{
    for (Node* n = from; n; n = n->Parent())
        for (auto& c : n->Components())
            if (dynamic_cast<I*>(c.get()) && c->ActiveAndEnabled())
                return c.get();
    return nullptr;
}

template <typename I> I* As(const Weak<Component>& component) { return dynamic_cast<I*>(component.Get()); }

// Children are drawn over their parent and later siblings over earlier ones, so the search runs backwards.
Node* HitTree(const Canvas& canvas, Node& node, glm::vec2 pixels, bool isRoot)
{
    if (!node.ActiveInHierarchy())
        return nullptr;
    for (auto& c : node.Components()) {
        if (!c->ActiveAndEnabled())
            continue;
        // Another view below the root ends the descent. A nested canvas is gathered by Raycast and
        // searched in its own turn, with its own sorting order.
        if (!isRoot && dynamic_cast<View*>(c.get()))
            return nullptr;
        // Returning here, before the children are looked at, takes the whole subtree out of the
        // search and not just this node.
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && !group->BlocksRaycasts())
            return nullptr;
        // A point outside the mask misses the children as well, even those that reach past its
        // edge.
        if (auto* mask = dynamic_cast<RectMask*>(c.get()); mask && !mask->MaskRect().Contains(canvas.ScreenToLocal(node, pixels)))
            return nullptr;
    }
    auto children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitTree(canvas, **it, pixels, false))
            return hit;
    // The node's own graphics come last because its children are drawn over them.
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->ActiveAndEnabled() && g->IsRaycastTarget() &&
                                                       g->HitsLocal(canvas.ScreenToLocal(node, pixels)))
            return &node;
    return nullptr;
}

} // namespace

glm::vec2 PointerData::LocalPosition(const Node& node) const { return canvas ? canvas->ScreenToLocal(node, position) : position; }

glm::vec2 PointerData::LocalDragDelta(const Node& node) const
{
    // Without a canvas the result is in pixels, with y turned to point up: from (100, 200) to
    // (130, 180) gives (30, 20).
    if (!canvas)
        return {position.x - pressPosition.x, pressPosition.y - position.y};
    return canvas->ScreenToLocal(node, position) - canvas->ScreenToLocal(node, pressPosition);
}

EventSystem::EventSystem(Engine& engine) : _engine(engine)
{
    _events = engine.OnEvent([this](const WindowEvent& event) { Handle(event); });
}

float EventSystem::DragThreshold() const
{
    // A small hand wobbles while it presses: about 11 pixels on a 720-pixel screen, more on a larger one.
    IDisplay* display = _engine.Display();
    Size screen = display ? display->PixelSize() : Size{};
    // The floor of 8 applies to shorter sides below about 534 pixels, and when there is no
    // display. A side of 1080 gives 16.2.
    return std::max(8.0f, 0.015f * float(std::min(screen.width, screen.height)));
}

Node* EventSystem::Raycast(glm::vec2 pixels, Canvas** hitCanvas) const
{
    std::vector<Canvas*> canvases;
    for (Scene* scene : _engine.Scenes().Visible())
        scene->Root().GetAllInChildren(canvases);
    std::erase_if(canvases, [](Canvas* c) { return !c->ActiveAndEnabled(); });
    // Of two canvases at one depth the later is drawn on top.
    std::reverse(canvases.begin(), canvases.end());
    // The sort must be stable to keep the reversed order among equals: A, B, C with orders 0, 1, 0
    // are searched as B, C, A.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    for (Canvas* canvas : canvases)
        if (Node* hit = HitTree(*canvas, canvas->GetNode(), pixels, true)) {
            if (hitCanvas)
                *hitCanvas = canvas;
            return hit;
        }
    return nullptr;
}

void EventSystem::Focus(Component* focusable)
{
    if (focusable == _focused.Get())
        return;
    if (auto* old = As<IFocusable>(_focused)) {
        // Cleared before OnBlur, so a widget that calls Focus(nullptr) from there returns at the
        // top instead of being blurred twice.
        _focused.Reset();
        old->OnBlur();
        if (IWindow* window = _engine.Window())
            window->StopTextInput();
    }
    // Null, or a component that cannot take focus, ends here with nothing focused.
    if (auto* now = dynamic_cast<IFocusable*>(focusable)) {
        _focused = focusable;
        if (IWindow* window = _engine.Window())
            window->StartTextInput();
        now->OnFocus();
    }
}

void EventSystem::Handle(const WindowEvent& event)
{
    if (auto* p = std::get_if<PointerEvent>(&event)) {
        glm::vec2 at{p->x, p->y};
        switch (p->phase) {
        case PointerPhase::Down: Down(*p, at); break;
        case PointerPhase::Move: Move(*p, at); break;
        case PointerPhase::Up:
        case PointerPhase::Cancel: Up(*p, at); break;
        }
    } else if (auto* wheel = std::get_if<WheelEvent>(&event)) {
        Wheel(*wheel, {wheel->x, wheel->y});
    } else if (auto* text = std::get_if<TextEvent>(&event)) {
        if (auto* focused = As<IFocusable>(_focused); focused && focused->OnText(*text) == IFocusable::After::ReleaseFocus)
            Focus(nullptr);
    } else if (auto* key = std::get_if<KeyEvent>(&event)) {
        // Key releases are not passed on. The widget gives up focus through its return value, and
        // Focus then does the blur and stops text input.
        if (auto* focused = As<IFocusable>(_focused); focused && key->down && focused->OnKey(*key) == IFocusable::After::ReleaseFocus)
            Focus(nullptr);
    }
}

void EventSystem::Hover(Pointer& pointer, Node* hit)
{
    Component* now = FindHandler<IPointerHover>(hit);
    // Handlers are compared, not nodes, so moving between two children of one widget raises
    // neither exit nor enter.
    if (now == pointer.hover.Get())
        return;
    if (auto* old = As<IPointerHover>(pointer.hover))
        old->OnPointerExit(pointer.data);
    pointer.hover = now;
    if (auto* entered = dynamic_cast<IPointerHover*>(now))
        entered->OnPointerEnter(pointer.data);
}

void EventSystem::Down(const PointerEvent& event, glm::vec2 at)
{
    Pointer& p = _pointers[event.id];
    p = Pointer{};
    p.data.id = event.id;
    p.data.position = p.data.pressPosition = at;
    p.data.pressed = p.data.clickable = true;
    // Whatever changed during the frame so far is where it will be drawn.
    Canvas* canvas = nullptr;
    for (Scene* scene : _engine.Scenes().Visible()) {
        std::vector<Canvas*> canvases;
        scene->Root().GetAllInChildren(canvases);
        for (Canvas* c : canvases)
            c->Layout();
    }
    Node* hit = Raycast(at, &canvas);
    p.data.canvas = canvas;
    Hover(p, hit);
    // An unclaimed press stays unclaimed until it is lifted: Move and Up ignore it, even if it
    // slides over a widget.
    p.claimed = hit != nullptr;
    if (!hit) {
        Focus(nullptr);
        return;
    }
    p.hit = hit;
    Component* focusable = FindHandler<IFocusable>(hit);
    // A press on something without a focusable above it passes null, which takes the focus from
    // the current widget.
    Focus(focusable);
    p.press = FindHandler<IPointerPress>(hit);
    p.click = FindHandler<IPointerClick>(hit);
    // All drag handlers up the tree are told, not just the nearest, since which of them will take
    // the drag is settled later in BeginDrag.
    for (Node* n = hit; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* drag = dynamic_cast<IDragHandler*>(c.get()); drag && c->ActiveAndEnabled())
                drag->OnPotentialDrag(p.data);
    if (auto* press = As<IPointerPress>(p.press))
        press->OnPointerDown(p.data);
}

void EventSystem::BeginDrag(Pointer& p)
{
    // Cleared even if no handler accepts the drag. Move checks this flag first, so a drag is tried
    // once per press, and a press that moved too far no longer clicks.
    p.data.clickable = false;
    glm::vec2 moved = p.data.position - p.data.pressPosition;
    // The nearest handler that accepts the direction wins, so an inner one that refuses a vertical
    // move leaves it to an outer one.
    for (Node* n = p.hit.Get(); n && !p.drag; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* drag = dynamic_cast<IDragHandler*>(c.get()); drag && c->ActiveAndEnabled() && drag->AcceptsDrag(moved)) {
                p.drag = c.get();
                break;
            }
    auto* drag = As<IDragHandler>(p.drag);
    if (!drag)
        return;
    // The drag takes the pointer: a pressed button lets go.
    if (auto* press = As<IPointerPress>(p.press))
        press->OnPointerUp(p.data);
    // Without this, Up would send the same widget a second OnPointerUp.
    p.press.Reset();
    p.data.dragging = true;
    drag->OnBeginDrag(p.data);
}

void EventSystem::Move(const PointerEvent& event, glm::vec2 at)
{
    auto it = _pointers.find(event.id);
    if (it == _pointers.end() || !it->second.data.pressed) {
        // The mouse moving with no button down only hovers.
        Pointer& p = _pointers[event.id];
        p.data.id = event.id;
        p.data.delta = at - p.data.position;
        p.data.position = at;
        Node* hit = Raycast(at, &p.data.canvas);
        Hover(p, hit);
        return;
    }
    Pointer& p = it->second;
    if (!p.claimed)
        return;
    p.data.delta = at - p.data.position;
    p.data.position = at;
    // The canvas found here is not stored. During a press `data.canvas` remains the one that was
    // pressed, so local positions and drag distances keep one frame of reference.
    Hover(p, Raycast(at));
    if (p.data.clickable && glm::length(at - p.data.pressPosition) > DragThreshold())
        BeginDrag(p);
    // The event that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (auto* drag = As<IDragHandler>(p.drag); drag && p.data.dragging)
        drag->OnDrag(p.data);
}

void EventSystem::Up(const PointerEvent& event, glm::vec2 at)
{
    auto it = _pointers.find(event.id);
    if (it == _pointers.end() || !it->second.data.pressed)
        return;
    Pointer& p = it->second;
    if (!p.claimed) {
        _pointers.erase(it);
        return;
    }
    p.data.delta = at - p.data.position;
    p.data.position = at;
    p.data.pressed = false;
    if (auto* press = As<IPointerPress>(p.press))
        press->OnPointerUp(p.data);
    // A cancelled pointer still gets OnPointerUp and OnEndDrag, but no click.
    if (p.data.clickable && event.phase == PointerPhase::Up)
        if (auto* click = As<IPointerClick>(p.click); click && FindHandler<IPointerClick>(Raycast(at)) == p.click.Get())
            click->OnPointerClick(p.data);
    if (auto* drag = As<IDragHandler>(p.drag); drag && p.data.dragging)
        drag->OnEndDrag(p.data);
    p.data.dragging = p.data.clickable = false;
    p.press.Reset(), p.click.Reset(), p.drag.Reset();
    // A lifted finger is gone; the mouse stays where it is.
    if (event.id >= 0) {
        // Sends the exit while the entry still exists; erasing it first would leave the widget
        // hovered.
        Hover(p, nullptr);
        _pointers.erase(event.id);
    }
}

void EventSystem::Wheel(const WheelEvent& event, glm::vec2 at)
{
    PointerData data;
    data.position = data.pressPosition = at;
    data.scroll = {event.dx, event.dy};
    Node* hit = Raycast(at, &data.canvas);
    Component* nearest = nullptr;
    for (Node* n = hit; n; n = n->Parent())
        for (auto& c : n->Components())
            if (auto* scroll = dynamic_cast<IScrollHandler*>(c.get()); scroll && c->ActiveAndEnabled()) {
                if (scroll->AcceptsScroll(data.scroll)) {
                    scroll->OnScroll(data);
                    return;
                }
                nearest = nearest ? nearest : c.get();
            }
    // When no handler accepts the scroll, the nearest one gets it anyway.
    if (auto* scroll = dynamic_cast<IScrollHandler*>(nearest))
        scroll->OnScroll(data);
}

} // namespace mibble::engine
