#include "engine/render/SpriteMask.h"

#include "engine/render/Painter.h"

#include <array>

namespace mibble::engine {

std::pair<glm::vec2, glm::vec2> SpriteMask::MaskRect() const
{
    glm::vec2 size = _size ? *_size : _sprite ? _sprite->WorldSize() : glm::vec2(0);
    glm::vec2 min = _sprite ? -_sprite->pivot * size : glm::vec2(0);
    return {min, min + size};
}

void SpriteMask::Enter(Painter& painter, const glm::mat4& toPixels)
{
    _drawing = _sprite && _sprite->texture;
    if (!_drawing)
        return;
    Size size = painter.Target() ? painter.Target()->PixelSize() : painter.ScreenSize();
    if (!_layer || _layer->PixelSize() != size)
        _layer = painter.Display().CreateTarget(size);
    _toPixels = toPixels;
    painter.PushTarget(_layer.get());
    painter.Display().Clear(0, 0, 0, 0);
}

void SpriteMask::Leave(Painter& painter)
{
    if (!_drawing)
        return;
    auto [min, max] = MaskRect();
    // Corners top left, top right, bottom right, bottom left: local y is up, texture rows run down.
    std::array<glm::vec2, 4> corners{glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y), min};
    Size tex = _sprite->texture->PixelSize();
    const glm::vec4& r = _sprite->rect;
    float u0 = r.x / tex.width, v0 = r.y / tex.height, u1 = (r.x + r.z) / tex.width, v1 = (r.y + r.w) / tex.height;
    std::array<glm::vec2, 4> spriteUv{glm::vec2(u0, v0), glm::vec2(u1, v0), glm::vec2(u1, v1), glm::vec2(u0, v1)};
    Size layer = _layer->PixelSize();
    std::array<Vertex, 4> cut, lay;
    for (int i = 0; i < 4; ++i) {
        glm::vec4 s = _toPixels * glm::vec4(corners[i], 0, 1);
        cut[i] = {s.x, s.y, 1, 1, 1, 1, spriteUv[i].x, spriteUv[i].y};
        lay[i] = {s.x, s.y, 1, 1, 1, 1, s.x / layer.width, s.y / layer.height};
    }
    const int indices[] = {0, 1, 2, 0, 2, 3};
    // Only the mask's quad is laid down, so whatever the subtree drew outside it never shows.
    painter.Display().DrawTriangles(_sprite->texture.get(), cut, indices, BlendMode::Mask);
    painter.PopTarget();
    if (painter.ClippedAway())
        return;
    // The subtree's own opacity is already in the layer.
    painter.Display().DrawTriangles(_layer.get(), lay, indices, BlendMode::Normal);
}

} // namespace mibble::engine
