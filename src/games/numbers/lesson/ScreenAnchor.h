// Keeps a world node at a share of the screen's width, so that Mibble and the card keep their places on any
// screen shape and after a resize.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace mibble::games::numbers {

class ScreenAnchor final : public engine::Component {
public:
    // `share` runs from -1 (the left edge) to 1 (the right edge); `offset` is added in world units.
    ScreenAnchor(const engine::IDisplay& display, const engine::Camera& camera, float share, glm::vec3 offset)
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
        GetNode().SetLocalPosition(_offset + glm::vec3(_share * _camera.HalfWidth(_placedFor), 0, 0));
    }

    const engine::IDisplay& _display;
    const engine::Camera& _camera;
    float _share;
    glm::vec3 _offset;
    engine::Size _placedFor{};
};

} // namespace mibble::games::numbers
