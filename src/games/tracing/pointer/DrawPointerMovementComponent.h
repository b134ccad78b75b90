// Turns touches into tracing: a press near the stroke's start takes hold of it, moves drag the marker with the
// follower behind, and a finger that strays too far from the follower, lifts early or is paused loses the stroke,
// which starts over. Every touch drives the one stroke.
#pragma once
#include "engine/render/Camera.h"
#include "games/tracing/path/DrawPath.h"
#include "games/tracing/pointer/DrawPointer.h"
#include "services/input/InputPointer.h"
#include "services/pause/IPauseHandler.h"

#include <functional>

namespace mibble::games::tracing {

class DrawPointerMovementComponent final : public services::pause::IPauseHandler {
public:
    // `screen` gives the screen's size in pixels for the camera's conversion.
    DrawPointerMovementComponent(engine::Camera& camera, std::function<engine::Size()> screen, DrawPointer& pointer,
                                 float maxDistance);

    void SetPath(DrawPath* path) { _currentPath = path; }
    void HandlePointerDown(const services::input::InputPointer& pointer);
    void HandlePointerMove(const services::input::InputPointer& pointer);
    void HandlePointerUp(const services::input::InputPointer& pointer);
    glm::vec3 ConvertPosition(glm::vec3 inputPosition) const;
    void SetPause(bool isPaused) override;
    float MaxDistance() const { return _maxDistance; }

    bool enableHandling = false;
    bool isPointDown = false;

private:
    // The finger is as far as the reach from the follower and from the ink just traced.
    bool Lost() const;
    void ResetPath();

    engine::Weak<engine::Camera> _camera;
    std::function<engine::Size()> _screen;
    engine::Weak<DrawPointer> _pointer;
    engine::Weak<DrawPath> _currentPath;
    float _maxDistance;
    bool _isPaused = false;
};

} // namespace mibble::games::tracing
