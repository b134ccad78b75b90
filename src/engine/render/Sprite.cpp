/*
 * Builds a sprite that covers a whole texture, its region starting at (0, 0) and spanning the
 * texture's pixel size.
 */
#include "engine/render/Sprite.h"

namespace mibble::engine {

SpriteRef MakeSprite(std::shared_ptr<ITexture> texture, std::string name, float pixelsPerUnit, glm::vec2 pivot, glm::vec4 border)
{
    auto sprite = std::make_shared<Sprite>();
    // Read while the pointer is still held; it is moved into the sprite below.
    Size size = texture ? texture->PixelSize() : Size{};
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    sprite->rect = {0, 0, float(size.width), float(size.height)};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

} // namespace mibble::engine
