// A sprite's pixels read back once from the GPU, for code that asks where a picture is transparent.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Sprite.h"

namespace mibble::engine {

// Straight RGBA of the sprite's region, rows top to bottom; empty when the sprite has no texture. Call it between
// frames, never while a view draws.
Image ReadSpritePixels(IDisplay& display, const Sprite& sprite);

} // namespace mibble::engine
