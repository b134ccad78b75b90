// An orthographic camera: it looks down -z at its node's position and shows `Size` world units above and below.
#pragma once
#include "engine/render/Drawable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace mibble::engine {

class Camera : public View {
public:
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size)
    {
        _size = size;
        MarkChanged();
    }
    // The colour the screen is cleared to before this camera draws, if any.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> background) { _background = background; }

    glm::mat4 WorldToPixels(Size screen) const override;
    Order DrawOrder() const override { return Order::ByDepth; }

    glm::vec2 WorldToScreen(const glm::vec3& world, Size screen) const;
    glm::vec3 ScreenToWorld(glm::vec2 pixels, Size screen) const;
    // Half the visible width in world units.
    float HalfWidth(Size screen) const { return screen.height > 0 ? _size * float(screen.width) / float(screen.height) : _size; }

private:
    float _size = 5;
    std::optional<Color> _background;
};

} // namespace mibble::engine
