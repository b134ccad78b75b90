// Content larger than its viewport, moved by drags and the wheel. A flick keeps it going and slows it down; pulled
// past an end it stretches and springs back. A list that scrolls one way hands drags the other way to the list
// around it.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace mibble::engine {

enum class ScrollAxes { Horizontal, Vertical, Both };

class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    // The content is a child of the viewport; a mask on the viewport clips it.
    ScrollView(RectTransform& viewport, RectTransform& content) : _viewport(viewport), _content(content) {}

    void SetAxes(ScrollAxes axes) { _axes = axes; }
    // Roughly the seconds an over-pull takes to spring back.
    float elasticity = 0.1f;
    // The share of its speed a flick keeps after a second; 0 stops it when the finger lifts.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch.
    float wheelStep = 60;

    RectTransform* Viewport() const { return _viewport.Get(); }
    RectTransform* Content() const { return _content.Get(); }
    glm::vec2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }
    void StopMovement() { _velocity = {0, 0}; }
    // Moves the content and the point a running drag started from together, so the drag goes on without a jump.
    void ShiftContent(glm::vec2 by);
    // 0 shows the start (left, top), 1 the end, on each axis.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Raised with the content's new anchored position whenever it moves.
    [[nodiscard]] Subscription OnMoved(std::function<void(glm::vec2)> callback) { return _moved.Add(std::move(callback)); }

    void OnPotentialDrag(const PointerData&) override { StopMovement(); }
    bool AcceptsDrag(glm::vec2 moved) const override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData&) override { _dragging = false; }
    bool AcceptsScroll(glm::vec2 scroll) const override;
    void OnScroll(const PointerData& pointer) override;

protected:
    void Update(double deltaSeconds) override;

private:
    bool Moves(int axis) const { return _axes == ScrollAxes::Both || (axis == 0) == (_axes == ScrollAxes::Horizontal); }
    // The viewport's rectangle and the content's, both in the viewport's units.
    struct Frame {
        Rect view, content;
    };
    std::optional<Frame> Measure() const;
    // What must be added to the content's position, moved by `delta`, to bring its ends inside the viewport.
    glm::vec2 Offset(glm::vec2 delta) const;
    void MoveTo(glm::vec2 position);

    Weak<RectTransform> _viewport, _content;
    ScrollAxes _axes = ScrollAxes::Vertical;
    glm::vec2 _velocity{0, 0};
    glm::vec2 _previous{0, 0};
    glm::vec2 _dragStartCursor{0, 0}, _dragStartContent{0, 0};
    bool _dragging = false;
    Callbacks<glm::vec2> _moved;
};

} // namespace mibble::engine
