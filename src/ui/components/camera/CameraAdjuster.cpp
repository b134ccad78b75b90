/*
 * Turns a design size into an orthographic size for the current screen. The constructor applies it
 * at once, and later calls to AdjustSize set it directly or tween to it, replacing any resize
 * still running.
 */
#include "ui/components/camera/CameraAdjuster.h"

#include "services/scenes/TabletDetector.h"

#include "engine/ports/Display.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mibble::ui::components {

namespace {
bool Approximately(float a, float b)
{
    // The tolerance is a millionth of the larger value, with a tiny floor so that two zeros still
    // compare equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}
} // namespace

CameraAdjuster::CameraAdjuster(engine::TweenRunner& tweens, engine::Camera& camera, const engine::IDisplay* display, float targetSize)
    : _tweens(tweens), _camera(camera), _display(display), _targetSize(targetSize)
{
    AdjustSize(_targetSize, false, 0.5f, true);
}

// On a tablet this is the screen's own ratio, which cancels out in AdjustSize and leaves the
// design size unchanged.
float CameraAdjuster::TargetHWAspectRatio() const
{
    if (!_display || !services::scenes::TabletDetector(_display).IsTablet())
        return kPhoneAspect;
    engine::Size size = _display->PixelSize();
    return size.width > 0 ? float(size.height) / float(size.width) : kPhoneAspect;
}

void CameraAdjuster::AdjustSize(float targetSize, bool animated, float animationDuration, bool force)
{
    if (Approximately(targetSize, _targetSize) && !force)
        return;
    // Kept even if the camera is gone or the screen has no width, so a later forced call can apply
    // it.
    _targetSize = targetSize;
    engine::Size pixels = _display ? _display->PixelSize() : engine::Size{9, 16};
    if (pixels.width <= 0 || !_camera)
        return;
    // A taller phone shows more height for the same width: 8.5 on a 9:20 screen becomes 8.5 /
    // 1.7778 * 2.2222, about 10.6.
    float size = targetSize / TargetHWAspectRatio() * (float(pixels.height) / float(pixels.width));
    // Also needed for an instant change, which a running tween would overwrite.
    if (_resize)
        _resize->Kill();
    engine::Camera* camera = _camera.Get();
    if (!animated) {
        camera->SetOrthographicSize(size);
        return;
    }
    _resize = _tweens.Value(camera->OrthographicSize(), size, animationDuration, [camera](float s) { camera->SetOrthographicSize(s); },
                            engine::Ease::InQuart, camera);
}

} // namespace mibble::ui::components
