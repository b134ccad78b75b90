// The picture the child drags onto its outline: it follows the held finger part of the way each move, and once
// it touches the outline or is let go it glides into place by itself.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Pointer.h"
#include "utils/events/Event.h"

#include <glm/vec2.hpp>
#include <optional>

namespace mibble::games::words {

class DragItem final : public engine::Component, public engine::IPointerPress, public engine::IDragHandler {
public:
    static constexpr double AnimationTime = 1;
    static constexpr float DragSpeed = 0.3f;

    explicit DragItem(engine::TweenRunner& tweens);

    // Where a release sends the picture, in its parent's rectangle; none until the stage sets it.
    void SetDropPosition(glm::vec2 position) { _dropPosition = position; }
    // Frozen, the picture ignores the finger's moves; a release still brings it home.
    void SetFrozen(bool frozen) { _frozen = frozen; }
    void MoveToPosition(glm::vec2 screenPixels);
    engine::Task<> SetInPosition(glm::vec2 position);
    bool IsHeld() const { return _held; }
    bool IsInPosition() const { return _isInPosition; }
    // Raised each time a release has brought the picture into place.
    utils::Event<>& OnEnterTrigger() { return _onEnterTrigger; }

    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;
    void OnBeginDrag(const engine::PointerData& pointer) override { OnDrag(pointer); }
    void OnDrag(const engine::PointerData& pointer) override;
    void OnEndDrag(const engine::PointerData&) override {}

private:
    engine::Task<> Release();

    engine::TweenRunner& _tweens;
    std::optional<glm::vec2> _dropPosition;
    engine::TweenPtr _glide;
    bool _held = false;
    bool _isInPosition = false;
    bool _frozen = false;
    bool _releasing = false;
    utils::InvokableEvent<> _onEnterTrigger;
};

// The outline: the picture gliding home as soon as it touches it.
class DropItem final : public engine::Component {
public:
    DropItem(DragItem& dragItem, glm::vec2 correctionVector);
    // The drop position in the parent's rectangle.
    glm::vec2 Position() const;

protected:
    void Update(double deltaSeconds) override;

private:
    engine::Weak<DragItem> _dragItem;
    glm::vec2 _correctionVector;
};

} // namespace mibble::games::words
