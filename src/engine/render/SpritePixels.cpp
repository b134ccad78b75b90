/*
 * Draws a sprite's region into a fresh target and reads that back, so the image holds just the
 * region even when the texture is larger.
 */
#include "engine/render/SpritePixels.h"

#include <array>

namespace mibble::engine {

Image ReadSpritePixels(IDisplay& display, const Sprite& sprite)
{
    if (!sprite.texture)
        return {};
    // Cut to whole pixels: a region 31.5 wide gives a target 31 wide, and one narrower than a
    // pixel returns an empty image.
    Size region{static_cast<int>(sprite.rect.z), static_cast<int>(sprite.rect.w)};
    Size texture = sprite.texture->PixelSize();
    if (region.width <= 0 || region.height <= 0 || texture.width <= 0 || texture.height <= 0)
        return {};
    auto target = display.CreateTarget(region);
    float w = float(region.width), h = float(region.height);
    // A region at x 64, 32 wide, in a texture 128 wide gives u0 = 0.5 and u1 = 0.75.
    float u0 = sprite.rect.x / texture.width, v0 = sprite.rect.y / texture.height;
    float u1 = (sprite.rect.x + sprite.rect.z) / texture.width, v1 = (sprite.rect.y + sprite.rect.w) / texture.height;
    const std::array<Vertex, 4> quad{{{0, 0, 1, 1, 1, 1, u0, v0}, {w, 0, 1, 1, 1, 1, u1, v0}, {w, h, 1, 1, 1, 1, u1, v1},
                                      {0, h, 1, 1, 1, 1, u0, v1}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    display.SetTarget(target.get());
    display.SetClip(std::nullopt);
    display.Clear(0, 0, 0, 0);
    display.DrawTriangles(sprite.texture.get(), quad, indices, BlendMode::None);
    Image pixels = display.ReadPixels();
    // The earlier target is not restored, so a caller that had set one must set it again.
    display.SetTarget(nullptr);
    return pixels;
}

} // namespace mibble::engine
