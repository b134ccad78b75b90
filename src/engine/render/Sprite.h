// A picture on the GPU, or a region of one, with the numbers needed to place it in the world.
#pragma once
#include "engine/ports/Display.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace mibble::engine {

struct Sprite {
    std::string name;
    std::shared_ptr<ITexture> texture;
    // Region in texture pixels.
    glm::vec4 rect{0, 0, 0, 0};
    // Pivot as a fraction of the region, (0, 0) bottom left.
    glm::vec2 pivot{0.5f, 0.5f};
    // Pixels in one world unit.
    float pixelsPerUnit = 100;
    // Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0, 0, 0, 0};

    glm::vec2 PixelSize() const { return {rect.z, rect.w}; }
    glm::vec2 WorldSize() const { return PixelSize() / pixelsPerUnit; }
    bool Sliced() const { return border != glm::vec4(0); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Makes a sprite of a whole texture.
SpriteRef MakeSprite(std::shared_ptr<ITexture> texture, std::string name, float pixelsPerUnit = 100,
                     glm::vec2 pivot = {0.5f, 0.5f}, glm::vec4 border = {0, 0, 0, 0});

} // namespace mibble::engine
