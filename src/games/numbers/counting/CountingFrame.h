// The part of the world the counting may use: the camera's view, less the corner of the home button above and a
// margin for resting wrists below. It follows the screen's shape.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Camera.h"

namespace mibble::games::numbers {

struct CountingFrame {
    // World units kept free: the top holds the home button, the bottom is where wrists rest.
    static constexpr float kTopMargin = 1.55f;
    static constexpr float kBottomMargin = 0.6f;
    static constexpr float kSideMargin = 0.35f;

    const engine::IDisplay& display;
    const engine::Camera& camera;

    engine::Size Screen() const { return display.PixelSize(); }
    float HalfWidth() const { return camera.HalfWidth(display.PixelSize()) - kSideMargin; }
    float Top() const { return camera.OrthographicSize() - kTopMargin; }
    float Bottom() const { return -camera.OrthographicSize() + kBottomMargin; }
};

} // namespace mibble::games::numbers
