// Draws every view of the loaded scenes, in depth order, into the display.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Color.h"

#include <span>

namespace mibble::engine {

class Scene;

class Renderer {
public:
    explicit Renderer(IDisplay& display) : _display(display) {}
    void Render(std::span<Scene* const> scenes, Color clear);

private:
    IDisplay& _display;
};

} // namespace mibble::engine
