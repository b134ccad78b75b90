// The finger marker and the follower that slides along the stroke behind it, point by point, revealing the ink
// of every point it reaches. Distances are in the x-y plane; positions it writes have z = 0.
#pragma once
#include "engine/scene/Component.h"
#include "games/tracing/path/DrawPoint.h"
#include "services/audio/IAudioService.h"

namespace mibble::games::tracing {

class DrawPointer final : public engine::Component {
public:
    static constexpr float ResultDistanceDispersion = 0.001f;

    // `changePointDistance`: how near the follower must come to the next point to reach it, in world units; it
    // stays below the spacing of the points.
    DrawPointer(engine::Node& lineFollower, float changePointDistance);

    void SetPoint(DrawPoint& point);
    void SetLineFollowerPosition(const DrawPoint& point);
    void PlaceMarker(glm::vec3 position);
    // Moves the marker to the finger and the follower after it. Points that a quick finger has passed within
    // `reach` are caught up on in the same move; a point further off is never reached.
    void UpdatePosition(glm::vec3 position, float reach);
    void ClampFollowerMovement(glm::vec3 nextPos);
    bool CloseToNextPoint(glm::vec3 nextPos) const;
    float DistanceBetweenPointerAndFollower() const;
    void ShowPointerPosition();
    void HidePointerPosition();
    void SetupRevealAudio(services::audio::IAudioService& audio, services::audio::SourceHandle source)
    {
        _audio = &audio;
        _revealAudio = std::move(source);
    }
    void SetChangePointDistance(float distance) { _changePointDistance = distance; }
    void CancelAll();

    bool IsReachLastPoint() const { return _isReachLastPoint; }
    void ClearReachLastPoint() { _isReachLastPoint = false; }
    DrawPoint* CurrentPoint() const { return _point.Get(); }
    engine::Node* LineFollower() const { return _lineFollower.Get(); }

protected:
    void OnDestroy() override { CancelAll(); }

private:
    void CatchUp(float reach);
    void Follow();

    engine::Weak<engine::Node> _lineFollower;
    services::audio::IAudioService* _audio = nullptr;
    float _changePointDistance;
    services::audio::SourceHandle _revealAudio;
    engine::Weak<DrawPoint> _point;
    bool _isReachLastPoint = false;
    bool _cancelled = false;
};

} // namespace mibble::games::tracing
