/*
 * Moves a content rectangle behind a viewport by drag, wheel and leftover speed. Each of these
 * proposes a position, asks Offset how far that lies past an end, and hands the result to MoveTo,
 * the one place that moves the content and tells listeners. A drag softens the correction into a
 * rubbery pull, the wheel applies it in full, and Update springs back over time. While a drag
 * lasts, Update only samples its speed, which carries the content on after release. The viewport
 * and content may be absent, so they are looked up and checked on each use.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {

// How far content pulled `over` past an end actually goes: less and less the further it is pulled.
float RubberDelta(float over, float viewSize)
{
    // Pulling 100 past the end of a 100-unit view moves the content about 35, and pulling 1000
    // about 85; it never reaches the view's own size.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, which never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Speed left from a flick can still carry a step through the target. Going from 0 to 10, a
    // result of 10.2 is on the far side, so it is set to 10 and the speed dropped.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

std::optional<ScrollView::Frame> ScrollView::Measure() const
{
    RectTransform* viewport = _viewport.Get();
    RectTransform* content = _content.Get();
    if (!viewport || !content)
        return std::nullopt;
    Rect inner = content->LocalRect();
    // The content's rectangle is in its parent's units and the view's in its own, so the two
    // compare only if the content sits directly under the viewport.
    return Frame{viewport->LocalRect(), {glm::vec2(content->GetNode().LocalPosition()) + inner.min, inner.size}};
}

// Returns the move that would bring the content back within its limits after it has shifted by
// `delta`; zero on an axis that is within them or does not scroll.
glm::vec2 ScrollView::Offset(glm::vec2 delta) const
{
    auto frame = Measure();
    if (!frame)
        return {0, 0};
    const Rect& view = frame->view;
    const Rect& inner = frame->content;
    RectTransform* content = _content.Get();
    glm::vec2 min = inner.min + delta;
    glm::vec2 max = min + inner.size;
    glm::vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis))
            continue;
        // Content smaller than the view rests where its pivot puts it.
        float spare = view.size[axis] - inner.size[axis];
        // The bounds are widened to the size of the view, which leaves one resting place. Content
        // of 60 in a view of 100 with a centred pivot grows by 20 at each end, so it rests in the
        // middle.
        if (spare > 0) {
            float pivot = content->Pivot()[axis];
            min[axis] -= spare * pivot;
            max[axis] += spare * (1 - pivot);
        }
        if (min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - min[axis];
        else if (max[axis] < view.Max()[axis])
            offset[axis] = view.Max()[axis] - max[axis];
    }
    return offset;
}

void ScrollView::MoveTo(glm::vec2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    glm::vec2 now = content->AnchoredPosition();
    if (!Moves(0))
        position.x = now.x;
    if (!Moves(1))
        position.y = now.y;
    // Update calls this each frame when no drag is on, so listeners hear nothing unless the
    // content really moves.
    if (position == now)
        return;
    content->SetAnchoredPosition(position);
    _moved.Raise(position);
}

void ScrollView::ShiftContent(glm::vec2 by)
{
    // The drag's start and the last sampled position shift along with the content, so a shift
    // during a drag is neither undone by the next drag event nor taken for speed.
    _dragStartContent += by;
    _previous += by;
    if (RectTransform* content = _content.Get())
        MoveTo(content->AnchoredPosition() + by);
}

glm::vec2 ScrollView::NormalizedPosition() const
{
    auto frame = Measure();
    if (!frame)
        return {0, 0};
    const Rect& view = frame->view;
    const Rect& inner = frame->content;
    glm::vec2 min = inner.min;
    // Content of 300 in a view of 100 hides 200; with 50 of it past the left edge, x is 0.25. An
    // axis with nothing hidden reads 0.
    glm::vec2 hidden = inner.size - view.size;
    // Along x the start is the left; along y it is the top.
    float x = hidden.x > 0 ? (view.min.x - min.x) / hidden.x : 0;
    float y = hidden.y > 0 ? (min.y + inner.size.y - view.Max().y) / hidden.y : 0;
    return {x, y};
}

void ScrollView::SetNormalizedPosition(glm::vec2 position)
{
    glm::vec2 now = NormalizedPosition();
    RectTransform* viewport = _viewport.Get();
    RectTransform* content = _content.Get();
    if (!viewport || !content)
        return;
    glm::vec2 hidden = glm::max(content->Size() - viewport->Size(), glm::vec2(0));
    // Going further right moves the content left, while going further down moves it up, hence the
    // differing signs. The position is not clamped here; Update springs back from one past an end.
    glm::vec2 move{-(position.x - now.x) * hidden.x, (position.y - now.y) * hidden.y};
    StopMovement();
    MoveTo(content->AnchoredPosition() + move);
}

bool ScrollView::AcceptsDrag(glm::vec2 moved) const
{
    // A vertical list refuses a move of (12, 5), which leaves it to an ancestor that scrolls
    // sideways. An even diagonal is accepted.
    if (_axes == ScrollAxes::Horizontal)
        return std::abs(moved.x) >= std::abs(moved.y);
    if (_axes == ScrollAxes::Vertical)
        return std::abs(moved.y) >= std::abs(moved.x);
    return true;
}

void ScrollView::OnBeginDrag(const PointerData& pointer)
{
    RectTransform* viewport = _viewport.Get();
    RectTransform* content = _content.Get();
    if (!viewport || !content)
        return;
    StopMovement();
    _dragging = true;
    // From the press, not from here: the content stays under the finger through the threshold.
    PointerData press = pointer;
    press.position = pointer.pressPosition;
    // Measured in the viewport's units, because the content moves under the finger and would carry
    // its own units along.
    _dragStartCursor = press.LocalPosition(viewport->GetNode());
    _dragStartContent = content->AnchoredPosition();
    OnDrag(pointer);
}

void ScrollView::OnDrag(const PointerData& pointer)
{
    RectTransform* viewport = _viewport.Get();
    RectTransform* content = _content.Get();
    if (!_dragging || !viewport || !content)
        return;
    // Reckoned from the start of the drag rather than the last event, so the rubbery pull never
    // builds on itself.
    glm::vec2 position = _dragStartContent + pointer.LocalPosition(viewport->GetNode()) - _dragStartCursor;
    glm::vec2 offset = Offset(position - content->AnchoredPosition());
    // First back to the end exactly, then out again by the softened amount. The offset points
    // against the pull, so subtracting restores its direction.
    position += offset;
    for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] != 0)
            position[axis] -= RubberDelta(offset[axis], viewport->Size()[axis]);
    MoveTo(position);
}

bool ScrollView::AcceptsScroll(glm::vec2 scroll) const
{
    // Refuses a plain vertical wheel so that an ancestor can have it; OnScroll still handles one
    // if it arrives.
    if (_axes == ScrollAxes::Horizontal)
        return std::abs(scroll.x) > std::abs(scroll.y);
    if (_axes == ScrollAxes::Vertical)
        return std::abs(scroll.y) >= std::abs(scroll.x);
    return true;
}

void ScrollView::OnScroll(const PointerData& pointer)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    // Rolling away from the user shows what is above; a lone sideways list takes the plain wheel as well.
    glm::vec2 move{-pointer.scroll.x, -pointer.scroll.y};
    if (_axes == ScrollAxes::Horizontal && std::abs(pointer.scroll.y) > std::abs(pointer.scroll.x))
        move = {pointer.scroll.y, 0};
    glm::vec2 position = content->AnchoredPosition() + move * wheelStep;
    // The wheel never over-pulls: a spring after every notch would feel loose.
    position += Offset(position - content->AnchoredPosition());
    StopMovement();
    MoveTo(position);
}

void ScrollView::Update(double deltaSeconds)
{
    RectTransform* content = _content.Get();
    // The speed of a drag is divided by the elapsed time below, so a frame without any is skipped.
    if (!content || deltaSeconds <= 0)
        return;
    float dt = float(deltaSeconds);
    glm::vec2 position = content->AnchoredPosition();
    if (!_dragging) {
        glm::vec2 offset = Offset({0, 0});
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis))
                continue;
            if (offset[axis] != 0) {
                float target = position[axis] + offset[axis];
                position[axis] = SmoothDamp(position[axis], target, _velocity[axis], elasticity, dt);
                // The spring only nears its end: close enough is at rest.
                if (std::abs(target - position[axis]) < 0.01f)
                    position[axis] = target, _velocity[axis] = 0;
            } else {
                // The power makes the slowing independent of the frame rate: at a rate of 0.25,
                // one second in one step or in two halves leaves the same quarter of the speed.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1)
                    _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            }
        }
        MoveTo(position);
    } else if (decelerationRate > 0) {
        // Smoothed, so one uneven frame does not decide the flick.
        glm::vec2 now = (position - _previous) / dt;
        // A frame of a sixtieth of a second counts for about a sixth; from a tenth of a second on,
        // the new speed replaces the old one entirely.
        _velocity += (now - _velocity) * std::min(1.0f, dt * 10);
    }
    // Read back from the content, since MoveTo may have held an axis still, and kept up between
    // drags so that the next one starts from a current position.
    _previous = content->AnchoredPosition();
}

} // namespace mibble::engine
