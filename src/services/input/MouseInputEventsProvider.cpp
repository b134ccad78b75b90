/*
 * Turns window events into at most one mouse report per frame. OnPointer just records the latest
 * position and button state, and LateTick compares them with what was last reported to choose a
 * down, a move or an up. Several moves within a frame therefore merge into one.
 */
#include "services/input/MouseInputEventsProvider.h"

namespace mibble::services::input {

MouseInputEventsProvider::MouseInputEventsProvider(engine::Engine& engine)
    : _events(engine.OnEvent([this](const engine::WindowEvent& event) {
          if (auto* pointer = std::get_if<engine::PointerEvent>(&event); pointer && pointer->id == POINTER_ID)
              OnPointer(*pointer);
      }))
    , _frames(engine.OnFrame(engine::FramePhase::LateUpdate, [this](double) { LateTick(); }))
{
}

void MouseInputEventsProvider::OnPointer(const engine::PointerEvent& event)
{
    _position = glm::vec3(event.x, event.y, 0);
    switch (event.phase) {
    case engine::PointerPhase::Down:
        _buttonHeld = true;
        _pressedThisFrame = true;
        break;
    case engine::PointerPhase::Move: break;
    case engine::PointerPhase::Up:
    case engine::PointerPhase::Cancel: _buttonHeld = false; break;
    }
}

void MouseInputEventsProvider::LateTick()
{
    // A press and release within one frame leaves _buttonHeld false, but the press flag still
    // sends the down now and the up on the next tick. Once a down has been reported the flag no
    // longer counts.
    bool held = _buttonHeld || (_pressedThisFrame && !_isMouseButtonDown);
    _pressedThisFrame = false;
    if (held) {
        if (_isMouseButtonDown) {
            // With x at 10 on the last tick and 14 now, the delta's x is 4.
            HandlePointerMove(_position, _position - _prevPosition, POINTER_ID);
        } else {
            _prevPosition = _position;
            _isMouseButtonDown = true;
            HandlePointerDown(_position, POINTER_ID);
        }
        _prevPosition = _position;
    } else if (_isMouseButtonDown) {
        HandlePointerUp(_position, POINTER_ID);
        _isMouseButtonDown = false;
    }
}

} // namespace mibble::services::input
