/*
 * Places a sprite round its pivot and hands it to the Painter as a plain, sliced or tiled quad.
 * LocalRect and Draw work out the same unflipped rectangle from Size and the pivot, so a change to
 * one must be made in both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mibble::engine {

glm::vec2 SpriteRenderer::Size() const
{
    if (_size)
        return *_size;
    return _sprite ? _sprite->WorldSize() : glm::vec2(0);
}

std::optional<std::pair<glm::vec2, glm::vec2>> SpriteRenderer::LocalRect() const
{
    if (!_sprite)
        return std::nullopt;
    glm::vec2 size = Size();
    // Size (4, 2) with pivot (0.5, 0) gives (-2, 0) to (2, 2), which puts the pivot at the local
    // origin.
    glm::vec2 min = -_sprite->pivot * size;
    return std::pair{min, min + size};
}

void SpriteRenderer::Draw(Painter& painter, const glm::mat4& toPixels)
{
    if (!_sprite || !_sprite->texture)
        return;
    glm::vec2 size = Size();
    glm::vec2 min = -_sprite->pivot * size;
    glm::vec2 max = min + size;
    // The flip is applied in local space, so it mirrors about x = 0, where the pivot lies.
    glm::mat4 m = _flipX ? glm::scale(toPixels, glm::vec3(-1, 1, 1)) : toPixels;
    float unitsPerPixel = 1.0f / _sprite->pixelsPerUnit;
    switch (_mode) {
    case Mode::Tiled:
        painter.Tiled(m, min, max, *_sprite, Tint(), unitsPerPixel);
        break;
    case Mode::Sliced:
        painter.SpriteQuad(m, min, max, *_sprite, Tint(), unitsPerPixel);
        break;
    case Mode::Simple:
        painter.Quad(m, min, max, _sprite->texture.get(), _sprite->rect, Tint());
        break;
    }
}

} // namespace mibble::engine
