// Fingers, gathered from the engine's pointer events and reported once a frame in touch order: a new finger as
// down, a held one as move (zero delta when still), a lifted or cancelled one as up.
#pragma once
#include "engine/app/Engine.h"
#include "services/input/BaseInputEventsProvider.h"

#include <vector>

namespace mibble::services::input {

class TouchInputEventsProvider final : public BaseInputEventsProvider {
public:
    explicit TouchInputEventsProvider(engine::Engine& engine);
    TouchInputEventsProvider(const TouchInputEventsProvider&) = delete;
    TouchInputEventsProvider& operator=(const TouchInputEventsProvider&) = delete;

private:
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        int fingerId;
        Phase phase;
        glm::vec3 position;
        glm::vec3 lastFramePosition;
        // Lifted in the frame it began: it is reported down first and up on the next frame.
        bool liftedEarly = false;
    };

    void OnPointer(const engine::PointerEvent& event);
    void LateTick();
    Touch* Find(int fingerId);

    std::vector<Touch> _touches;
    engine::Subscription _events;
    engine::Subscription _frames;
};

} // namespace mibble::services::input
