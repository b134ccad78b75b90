/*
 * Carries a camera to a placement, either at once or by one tween that drives position, rotation
 * and zoom from the same progress value. Position is in world space, while rotation is local to
 * the camera's parent.
 */
#include "ui/components/camera/CameraByKeypointsAdjuster.h"

#include "engine/tween/TweenRunner.h"

#include <cmath>

namespace mibble::ui::components {

namespace {
// The same turn, taken the short way round from `from`.
glm::vec3 NearestTurn(glm::vec3 from, glm::vec3 to)
{
    // The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes 20,
    // so the target is 370. Angles may therefore leave the 0 to 360 range.
    for (int axis = 0; axis < 3; ++axis)
        to[axis] = from[axis] + std::remainder(to[axis] - from[axis], 360.0f);
    return to;
}
} // namespace

engine::TweenPtr CameraMover::AdjustTo(const Placement& to)
{
    if (_currentTween)
        _currentTween->Kill();
    if (!_camera)
        return nullptr;
    engine::Camera* camera = _camera.Get();
    engine::Node& node = camera->GetNode();
    // Read from the camera itself, so a move that interrupts another goes on from where that one
    // stopped.
    glm::vec3 fromPosition = node.WorldPosition();
    glm::vec3 fromRotation = node.LocalRotation();
    glm::vec3 toRotation = NearestTurn(fromRotation, to.rotation);
    float fromFov = camera->OrthographicSize();
    auto move = _tweens.Value(0, 1, to.duration, [camera, fromPosition, fromRotation, toRotation, fromFov, to](float t) {
        engine::Node& n = camera->GetNode();
        n.SetWorldPosition(fromPosition + (to.position - fromPosition) * t);
        n.SetLocalRotation(fromRotation + (toRotation - fromRotation) * t);
        camera->SetOrthographicSize(fromFov + (to.fov - fromFov) * t);
    }, to.ease, camera);
    _currentTween = move;
    return move;
}

void CameraMover::AdjustInstantTo(const Placement& to)
{
    if (!_camera)
        return;
    _camera->GetNode().SetWorldPosition(to.position);
    _camera->GetNode().SetLocalRotation(to.rotation);
    _camera->SetOrthographicSize(to.fov);
}

} // namespace mibble::ui::components
