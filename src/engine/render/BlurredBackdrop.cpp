/*
 * Draw captures the pixels drawn so far when its copy is stale, missing or of another size,
 * shrinks them through ever smaller targets and back, and lays the result over the target.
 */
#include "engine/render/BlurredBackdrop.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <utility>

namespace mibble::engine {

void BlurredBackdrop::Draw(Painter& painter, const glm::mat4&)
{
    Size screen = painter.Target() ? painter.Target()->PixelSize() : painter.ScreenSize();
    if (_stale || screen != _screen || _steps.empty()) {
        _screen = screen;
        Capture(painter);
    }
    painter.Blit(_steps.front().get(), {0, 0, screen.width, screen.height}, Tint().WithAlpha(Tint().a * painter.Opacity()));
}

void BlurredBackdrop::Capture(Painter& painter)
{
    IDisplay& display = painter.Display();
    // Linear filtering averages four pixels at each halving, and again on the way up, which reads as a soft blur.
    auto source = display.CreateTexture(display.ReadPixels(), TextureFilter::Linear);
    // Targets are kept between captures and rebuilt only when the level count or the size differs.
    // An 800 x 600 screen with three levels gets 400 x 300, 200 x 150 and 100 x 75.
    if (_steps.size() != std::size_t(_levels) || _steps.front()->PixelSize() != Size{std::max(1, _screen.width / 2), std::max(1, _screen.height / 2)}) {
        _steps.clear();
        Size size = _screen;
        for (int i = 0; i < _levels; ++i) {
            size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
            _steps.push_back(display.CreateTarget(size));
        }
    }
    auto pass = [&](ITexture* from, ITexture* to) {
        painter.PushTarget(to);
        Size s = to->PixelSize();
        painter.Blit(from, {0, 0, s.width, s.height}, {}, BlendMode::None);
        painter.PopTarget();
    };
    ITexture* from = source.get();
    for (auto& step : _steps)
        pass(std::exchange(from, step.get()), step.get());
    // Climbs back to step 0, the half-size target that Draw stretches over the screen; with one
    // level nothing runs here.
    for (std::size_t i = _steps.size() - 1; i > 0; --i)
        pass(_steps[i].get(), _steps[i - 1].get());
    _stale = false;
}

} // namespace mibble::engine
