// A horizontal scroll of items `Offset` apart that can glide to put one item in the middle of the visible ones,
// and its endless kind that moves items from one end to the other as the content passes an edge.
#pragma once
#include "utils/events/Event.h"

#include "engine/ui/ScrollView.h"

#include <optional>

namespace mibble::engine {
class Node;
}

namespace mibble::ui::components {

class SnappingScroll : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

    float Offset = 70;
    float Edge = 5;
    float AnimationTime = 0.25f;
    int VisibleItems = 5;
    float scrollSensitivity = 1;

    // Brings `target` to the middle of the visible items, gliding over `AnimationTime` at a steady speed.
    virtual void SnapTo(engine::RectTransform& target, bool animate);
    const std::optional<glm::vec2>& TargetPosition() const { return _targetPosition; }

    utils::InvokableEvent<engine::Node*>& OnSwapFirst() { return _onSwapFirst; }
    utils::InvokableEvent<engine::Node*>& OnSwapLast() { return _onSwapLast; }

    // The finger moves the content sideways only, with no spring or flick of its own.
    void OnBeginDrag(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;

protected:
    void Update(double deltaSeconds) override;
    // Runs once a frame, after the snapping move.
    virtual void AfterMove() {}
    std::optional<glm::vec2>& Target() { return _targetPosition; }
    // Where a running drag started from moves with the content, so the drag goes on without a jump.
    void ShiftDragStart(float by) { _dragStartX += by; }

private:
    float _speed = 0;
    float _dragStartX = 0;
    std::optional<glm::vec2> _targetPosition;
    utils::InvokableEvent<engine::Node*> _onSwapFirst;
    utils::InvokableEvent<engine::Node*> _onSwapLast;
};

class InfinityScroll : public SnappingScroll {
public:
    using SnappingScroll::SnappingScroll;
    void SnapTo(engine::RectTransform& target, bool animate) override;
    // Moves end items round until the content covers the viewport with `Edge` to spare at both ends.
    void EdgeStep();

protected:
    void Start() override { EdgeStep(); }
    void AfterMove() override { EdgeStep(); }

private:
    void Shift(float by);
};

// Sets the content's position so that `target` stands `padding` from the viewport's left edge.
void SnapTo(engine::ScrollView& scroll, engine::RectTransform& target, float padding);

} // namespace mibble::ui::components
