// Moves a camera between named placements set up in a scene, with a history: push a placement to go there, pop
// to return to the one before. Each move tweens position, turn and zoom together. The keypoint's field of view
// is the zoom of our flat cameras: the height it shows.
#pragma once
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include <map>
#include <stack>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace mibble::engine {
class TweenRunner;
}

namespace mibble::ui::components {

// One placement: its own node's position and rotation, with a zoom, a duration and an ease.
template <typename T> class BaseCameraKeypoint : public engine::Component {
public:
    BaseCameraKeypoint(T id, float fov, float duration = 1, engine::Ease ease = engine::Ease::OutBack)
        : _id(id), _fov(fov), _duration(duration), _ease(ease)
    {
    }
    T Id() const { return _id; }
    float Fov() const { return _fov; }
    float Duration() const { return _duration; }
    engine::Ease Ease() const { return _ease; }

private:
    T _id;
    float _fov;
    float _duration;
    engine::Ease _ease;
};

// The part that does not depend on the keypoints' id type.
class CameraMover {
public:
    struct Placement {
        glm::vec3 position, rotation;
        float fov;
        double duration;
        engine::Ease ease;
    };
    CameraMover(engine::TweenRunner& tweens, engine::Camera& camera) : _tweens(tweens), _camera(camera) {}
    // Stops the running move where it is and starts one to `to`.
    engine::TweenPtr AdjustTo(const Placement& to);
    void AdjustInstantTo(const Placement& to);

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Camera> _camera;
    engine::TweenPtr _currentTween;
};

template <typename T> class ICameraByKeypointsAdjuster {
public:
    virtual ~ICameraByKeypointsAdjuster() = default;
    virtual engine::TweenPtr PushKeypoint(T pointType) = 0;
    // Null with an empty history.
    virtual engine::TweenPtr PopKeypoint() = 0;
};

template <typename T, typename TKeypoint = BaseCameraKeypoint<T>>
class CameraByKeypointsAdjuster : public ICameraByKeypointsAdjuster<T>, public engine::Initializable {
public:
    CameraByKeypointsAdjuster(engine::TweenRunner& tweens, engine::Camera& camera, const std::vector<TKeypoint*>& keypoints, T defaultKeypoint)
        : _mover(tweens, camera), _defaultKeypoint(defaultKeypoint)
    {
        for (TKeypoint* keypoint : keypoints)
            if (!_keypointsMap.emplace(keypoint->Id(), keypoint).second)
                throw std::invalid_argument("two camera keypoints share one id");
    }

    void Initialize() override
    {
        if (TKeypoint* keypoint = GetKeypoint(_defaultKeypoint))
            AdjustInstantTo(*keypoint);
    }
    engine::TweenPtr PushKeypoint(T pointType) override
    {
        _pointsStack.push(pointType);
        TKeypoint* keypoint = GetKeypoint(pointType);
        return keypoint ? AdjustTo(*keypoint) : nullptr;
    }
    engine::TweenPtr PopKeypoint() override
    {
        if (_pointsStack.empty())
            return nullptr;
        _pointsStack.pop();
        TKeypoint* keypoint = GetKeypoint(_pointsStack.empty() ? _defaultKeypoint : _pointsStack.top());
        return keypoint ? AdjustTo(*keypoint) : nullptr;
    }
    engine::TweenPtr AdjustTo(const TKeypoint& keypoint) { return _mover.AdjustTo(PlacementOf(keypoint)); }
    void AdjustInstantTo(const TKeypoint& keypoint) { _mover.AdjustInstantTo(PlacementOf(keypoint)); }
    TKeypoint* GetKeypoint(T pointType) const
    {
        auto it = _keypointsMap.find(pointType);
        if (it != _keypointsMap.end())
            return it->second;
        engine::Log::Error("Keypoint \"{}\" not presented in CameraAdjuster setup.", Text(pointType));
        return nullptr;
    }

private:
    static std::string Text(T pointType)
    {
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<std::underlying_type_t<T>>(pointType));
        else
            return fmt::format("{}", pointType);
    }
    static CameraMover::Placement PlacementOf(const TKeypoint& keypoint)
    {
        const engine::Node& node = keypoint.GetNode();
        return {node.WorldPosition(), node.LocalRotation(), keypoint.Fov(), keypoint.Duration(), keypoint.Ease()};
    }

    CameraMover _mover;
    std::map<T, TKeypoint*> _keypointsMap;
    T _defaultKeypoint;
    std::stack<T> _pointsStack;
};

// Binds the adjuster of a scene's keypoints under its interface, made at once.
template <typename T, typename TKeypoint = BaseCameraKeypoint<T>>
void InstallCameraByKeypointsAdjuster(engine::Container& container, engine::TweenRunner& tweens, engine::Camera& camera,
                                      std::vector<TKeypoint*> keypoints, T defaultKeypoint)
{
    using Adjuster = CameraByKeypointsAdjuster<T, TKeypoint>;
    container.BindSingle<Adjuster, ICameraByKeypointsAdjuster<T>>([&tweens, &camera, keypoints, defaultKeypoint](engine::Container&) {
        return new Adjuster(tweens, camera, keypoints, defaultKeypoint);
    });
    container.Resolve<ICameraByKeypointsAdjuster<T>>();
}

} // namespace mibble::ui::components
