/*
 * Moves a row of items sideways, either under the finger or by a glide to a chosen item. SnapTo
 * turns an item into a content position and a speed, and Update walks the content there frame by
 * frame, then calls AfterMove. The endless kind uses that hook to run EdgeStep, which carries end
 * items round to the other side. Such a swap goes through Shift, which keeps the content, the drag
 * start and the glide's goal in step.
 */
#include "ui/components/widgets/SnappingScroll.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>

namespace mibble::ui::components {

namespace {

constexpr float kCloseEnough = 0.02f;

// Layouts run late in the frame; a snap needs the positions they give now.
void RefreshLayout(engine::Node& node)
{
    // Climbs from the node to the root, so canvases nested inside others are laid out too, inner
    // before outer.
    for (engine::Node* n = &node; n; n = n->Parent())
        if (auto* canvas = n->Get<engine::Canvas>())
            canvas->Layout();
}

float LocalX(const engine::Node& space, const engine::Node& node) { return space.ToLocal(node.WorldPosition()).x; }

} // namespace

void SnappingScroll::OnBeginDrag(const engine::PointerData& pointer)
{
    ScrollView::OnBeginDrag(pointer);
    if (engine::RectTransform* content = Content())
        _dragStartX = content->AnchoredPosition().x;
}

void SnappingScroll::OnDrag(const engine::PointerData& pointer)
{
    // Measured from the press, so the content stays under the finger however often the move is reported.
    if (engine::RectTransform* content = Content())
        content->SetAnchoredPosition({_dragStartX + scrollSensitivity * pointer.LocalDragDelta(GetNode()).x, content->AnchoredPosition().y});
}

void SnappingScroll::Update(double deltaSeconds)
{
    // The list moves only under the finger and by snapping: the scroll view's own flick and spring stay out.
    engine::RectTransform* content = Content();
    if (_targetPosition && content) {
        glm::vec2 at = content->AnchoredPosition();
        glm::vec2 gap = *_targetPosition - at;
        float distance = glm::length(gap);
        // Stopping here also keeps a zero distance out of the division below. The step is capped
        // at the distance left, so a slow frame lands on the goal instead of passing it.
        if (distance < kCloseEnough)
            _targetPosition.reset();
        else
            content->SetAnchoredPosition(at + gap / distance * std::min(distance, _speed * float(deltaSeconds)));
    }
    // Runs with no glide in progress as well, so the ends are also kept covered during a drag.
    AfterMove();
}

void SnappingScroll::SnapTo(engine::RectTransform& target, bool animate)
{
    engine::RectTransform* content = Content();
    if (!content)
        return;
    RefreshLayout(GetNode());
    // Content and target move together, so their difference does not depend on the current scroll.
    // With Offset 70 and 5 visible items the middle is 70 * (2 + 0.5) = 175; content at 0 and a
    // target at 245 give x = -70.
    float x = LocalX(GetNode(), content->GetNode()) - LocalX(GetNode(), target.GetNode()) + Offset * (float(VisibleItems / 2) + 0.5f);
    glm::vec2 to{x, content->AnchoredPosition().y};
    if (!animate) {
        _targetPosition.reset();
        content->SetAnchoredPosition(to);
    } else {
        _targetPosition = to;
        // The speed is fixed once for the whole glide: 140 units in 0.25 s is 560 per second.
        _speed = glm::length(to - content->AnchoredPosition()) / AnimationTime;
    }
}

void InfinityScroll::SnapTo(engine::RectTransform& target, bool animate)
{
    SnappingScroll::SnapTo(target, animate);
    // An instant jump can uncover an end, so the items are moved round now and not at the next
    // Update.
    EdgeStep();
}

void InfinityScroll::Shift(float by)
{
    engine::RectTransform* content = Content();
    content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(by, 0));
    // Without this the next OnDrag would put the content back by one pitch; without the target's
    // shift below, a glide would run one pitch too far or too short.
    ShiftDragStart(by);
    if (auto& target = Target())
        target->x += by;
}

void InfinityScroll::EdgeStep()
{
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    if (!content || !viewport || content->GetNode().ChildCount() < 2)
        return;
    engine::Node& items = content->GetNode();
    // Each swap moves the content by one pitch; never more swaps than there are items.
    if (content->AnchoredPosition().x >= Edge) {
        // With Edge 5 and Offset 70, content at 5 takes the last item to the front and goes to
        // -65, which ends the loop.
        for (std::size_t guard = items.ChildCount(); content->AnchoredPosition().x >= Edge && guard > 0; --guard) {
            engine::Node& last = items.Child(items.ChildCount() - 1);
            last.SetSiblingIndex(0);
            Shift(-Offset);
            OnSwapLast().Invoke(&last);
        }
        return;
    }
    // For content whose pivot is on its left, this is how far it reaches past the viewport's right
    // side. Content 490 wide in a viewport of 350 at x = -146 gives -6, below -5, so one item
    // moves and x becomes -76.
    for (std::size_t guard = items.ChildCount();
         content->Size().x - viewport->Size().x + content->AnchoredPosition().x < -Edge && guard > 0; --guard) {
        engine::Node& first = items.Child(0);
        first.SetAsLastSibling();
        Shift(Offset);
        OnSwapFirst().Invoke(&first);
    }
}

void SnapTo(engine::ScrollView& scroll, engine::RectTransform& target, float padding)
{
    engine::RectTransform* content = scroll.Content();
    if (!content)
        return;
    RefreshLayout(scroll.GetNode());
    // Half the width leads from a centred pivot to the left edge: content at 0, a target 100 wide
    // at 250 and padding 10 give x = -190.
    float x = LocalX(scroll.GetNode(), content->GetNode()) - LocalX(scroll.GetNode(), target.GetNode()) + padding + target.Size().x / 2;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

} // namespace mibble::ui::components
