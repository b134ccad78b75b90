// The mouse's left button, as pointer -1, reported once a frame: down on the first frame it is held, then moves
// (zero delta when still), and up when let go.
#pragma once
#include "engine/app/Engine.h"
#include "services/input/BaseInputEventsProvider.h"

namespace mibble::services::input {

class MouseInputEventsProvider final : public BaseInputEventsProvider {
public:
    static constexpr int POINTER_ID = InputPointer::kMouseId;

    explicit MouseInputEventsProvider(engine::Engine& engine);
    MouseInputEventsProvider(const MouseInputEventsProvider&) = delete;
    MouseInputEventsProvider& operator=(const MouseInputEventsProvider&) = delete;

private:
    void OnPointer(const engine::PointerEvent& event);
    void LateTick();

    bool _isMouseButtonDown = false;
    glm::vec3 _prevPosition{};
    // What the system has said since the last frame.
    bool _buttonHeld = false;
    // A click begun and ended within one frame still goes out as a down, and its up on the next frame.
    bool _pressedThisFrame = false;
    glm::vec3 _position{};
    engine::Subscription _events;
    engine::Subscription _frames;
};

} // namespace mibble::services::input
