// Keeps a world node at a share of the visible half width and half height from the centre, so that what stands by
// an edge or in a corner keeps its place on any screen shape and after a resize.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mibble::ui::components {

class ScreenAnchor final : public engine::Component {
public:
    // Each share runs from -1 (the left or bottom edge) to 1 (the right or top edge); `offset` is added in world
    // units, its z as the node's depth.
    ScreenAnchor(const engine::IDisplay& display, const engine::Camera& camera, glm::vec2 share, glm::vec3 offset)
        : _display(display)
        , _camera(camera)
        , _share(share)
        , _offset(offset)
    {
    }

protected:
    void Awake() override { Place(); }
    void LateUpdate(double) override
    {
        if (!(_display.PixelSize() == _placedFor))
            Place();
    }

private:
    void Place()
    {
        _placedFor = _display.PixelSize();
        glm::vec2 half{_camera.HalfWidth(_placedFor), _camera.OrthographicSize()};
        GetNode().SetLocalPosition(_offset + glm::vec3(_share * half, 0));
    }

    const engine::IDisplay& _display;
    const engine::Camera& _camera;
    glm::vec2 _share;
    glm::vec3 _offset;
    engine::Size _placedFor{};
};

} // namespace mibble::ui::components
