// Sizes an orthographic camera so that a design size made for a 16:9 phone shows the same content on any phone;
// on a tablet the camera shows the design size itself.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace mibble::engine {
class Camera;
class IDisplay;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

class CameraAdjuster : public engine::Component {
public:
    static constexpr float kPhoneAspect = 1.7777778f;

    CameraAdjuster(engine::TweenRunner& tweens, engine::Camera& camera, const engine::IDisplay* display, float targetSize = 8.5f);

    float TargetSize() const { return _targetSize; }
    float TargetHWAspectRatio() const;
    // Does nothing for the size it already has unless forced; recomputes from the screen otherwise.
    void AdjustSize(float targetSize, bool animated, float animationDuration, bool force);
    void ApplyManually() { AdjustSize(_targetSize, false, 0.5f, true); }

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Camera> _camera;
    const engine::IDisplay* _display;
    float _targetSize;
    engine::TweenPtr _resize;
};

} // namespace mibble::ui::components
