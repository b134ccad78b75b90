/*
 * Connects touch events to the pointer and the current path. A press near the start sets
 * isPointDown, moves count only while it is set, and a release, a pause or a lost finger clears
 * it. A stroke given up before its last point is wound back by ResetPath. SetPath and
 * enableHandling must both be set before a press has effect.
 */
#include "games/tracing/pointer/DrawPointerMovementComponent.h"

#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

namespace mibble::games::tracing {

DrawPointerMovementComponent::DrawPointerMovementComponent(engine::Camera& camera, std::function<engine::Size()> screen,
                                                           DrawPointer& pointer, float maxDistance)
    : _camera(camera)
    , _screen(std::move(screen))
    , _pointer(pointer)
    , _maxDistance(maxDistance)
{
}

glm::vec3 DrawPointerMovementComponent::ConvertPosition(glm::vec3 inputPosition) const
{
    // With no camera the input is taken as world coordinates already.
    if (!_camera)
        return {inputPosition.x, inputPosition.y, 0};
    glm::vec3 world = _camera->ScreenToWorld(glm::vec2(inputPosition), _screen());
    return {world.x, world.y, 0};
}

void DrawPointerMovementComponent::HandlePointerDown(const services::input::InputPointer& pointer)
{
    // While one touch holds the stroke, a second press is ignored rather than restarting it.
    if (_isPaused || !enableHandling || isPointDown || !_currentPath || !_pointer)
        return;
    glm::vec3 w = ConvertPosition(pointer.Position());
    auto& start = _currentPath->GetStartPoint();
    if (glm::length(glm::vec2(start.Position()) - glm::vec2(w)) > _maxDistance)
        return;
    isPointDown = true;
    _pointer->PlaceMarker(w);
    // SetPoint also clears the last-point flag left by an earlier stroke; while that is set,
    // UpdatePosition ignores every move.
    _pointer->SetPoint(start);
    _currentPath->HidePathGuider();
}

void DrawPointerMovementComponent::HandlePointerMove(const services::input::InputPointer& pointer)
{
    if (_isPaused || !enableHandling || !isPointDown || !_pointer)
        return;
    _pointer->UpdatePosition(ConvertPosition(pointer.Position()), _maxDistance);
    if (Lost())
        ResetPath();
}

bool DrawPointerMovementComponent::Lost() const
{
    if (_pointer->DistanceBetweenPointerAndFollower() < _maxDistance)
        return false;
    // A follower that ran ahead round a sharp turn has not lost a finger that is still on the ink just behind it.
    auto* current = _pointer->CurrentPoint();
    if (!current || !_currentPath)
        return true;
    glm::vec2 finger(_pointer->GetNode().WorldPosition());
    float behind = 0;
    // Walks back from the point before the current one, adding up the length of stroke covered.
    // With a reach of 1 and points 0.3 apart it tests at most seven points, the last 2.1 back. At
    // index 0 nothing lies behind, so the finger is lost.
    for (std::size_t i = current->Index(); i-- > 0 && behind < 2 * _maxDistance;) {
        glm::vec2 p(_currentPath->Point(i).Position());
        behind += glm::length(glm::vec2(_currentPath->Point(i + 1).Position()) - p);
        if (glm::length(finger - p) < _maxDistance)
            return false;
    }
    return true;
}

void DrawPointerMovementComponent::HandlePointerUp(const services::input::InputPointer& /*pointer*/)
{
    if (!enableHandling || !isPointDown)
        return;
    isPointDown = false;
    if (_pointer && !_pointer->IsReachLastPoint())
        ResetPath();
}

void DrawPointerMovementComponent::ResetPath()
{
    // Cleared first, so a finger still on the screen moves nothing until it presses again near the
    // start.
    isPointDown = false;
    if (!_currentPath || !_pointer)
        return;
    auto& start = _currentPath->GetStartPoint();
    _pointer->SetLineFollowerPosition(start);
    _pointer->PlaceMarker(start.Position());
    _currentPath->UndoRevealedArea();
    _currentPath->Tasks().Start(_currentPath->Show());
    _currentPath->ShowPathGuider();
}

void DrawPointerMovementComponent::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    // A pause counts as lifting the finger. HandlePointerUp does not look at _isPaused, so this
    // works after the flag is set, and it ignores its argument, so zeros will do.
    if (isPaused)
        HandlePointerUp(services::input::InputPointer({0, 0, 0}, {0, 0, 0}, 0));
}

} // namespace mibble::games::tracing
