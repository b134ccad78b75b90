/*
 * Folds the pointer events of a frame into one report per finger. OnPointer only updates the
 * finger's entry in _touches; LateTick later passes each entry to the base class handlers, drops
 * the ended ones and resets the rest for the next frame.
 */
#include "services/input/TouchInputEventsProvider.h"

#include <algorithm>

namespace mibble::services::input {

TouchInputEventsProvider::TouchInputEventsProvider(engine::Engine& engine)
    : _events(engine.OnEvent([this](const engine::WindowEvent& event) {
          if (auto* pointer = std::get_if<engine::PointerEvent>(&event); pointer && pointer->id != InputPointer::kMouseId)
              OnPointer(*pointer);
      }))
    , _frames(engine.OnFrame(engine::FramePhase::LateUpdate, [this](double) { LateTick(); }))
{
}

// The result points into the vector's storage, so it holds only until the next push_back or erase.
TouchInputEventsProvider::Touch* TouchInputEventsProvider::Find(int fingerId)
{
    auto it = std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void TouchInputEventsProvider::OnPointer(const engine::PointerEvent& event)
{
    glm::vec3 position(event.x, event.y, 0);
    Touch* touch = Find(event.id);
    switch (event.phase) {
    case engine::PointerPhase::Down:
        if (!touch)
            _touches.push_back(Touch{event.id, Phase::Began, position, position});
        break;
    case engine::PointerPhase::Move:
        if (touch && !touch->liftedEarly) {
            touch->position = position;
            // Only a stationary finger becomes Moved. One that is still Began must stay so, or its
            // down would never be reported.
            if (touch->phase == Phase::Stationary)
                touch->phase = Phase::Moved;
        }
        break;
    case engine::PointerPhase::Up:
    case engine::PointerPhase::Cancel:
        if (!touch)
            break;
        touch->position = position;
        if (touch->phase == Phase::Began)
            touch->liftedEarly = true;
        else
            touch->phase = Phase::Ended;
        break;
    }
}

void TouchInputEventsProvider::LateTick()
{
    for (const Touch& touch : _touches) {
        switch (touch.phase) {
        case Phase::Began: HandlePointerDown(touch.position, touch.fingerId); break;
        // Several moves in one frame add up: x going from 10 through 14 to 19 gives a single move
        // with a delta of 9.
        case Phase::Moved: HandlePointerMove(touch.position, touch.position - touch.lastFramePosition, touch.fingerId); break;
        case Phase::Stationary: HandlePointerMove(touch.position, {}, touch.fingerId); break;
        case Phase::Ended: HandlePointerUp(touch.position, touch.fingerId); break;
        }
    }
    // Ended touches must go before the loop below gives every remaining entry a new phase, or they
    // would be reported again.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == Phase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = touch.liftedEarly ? Phase::Ended : Phase::Stationary;
        touch.lastFramePosition = touch.position;
    }
}

} // namespace mibble::services::input
