// Pictures made pixel by pixel from a function of the pixel's place, for tests that check what a picture became.
#pragma once
#include "engine/ports/Display.h"

#include <array>
#include <cstdint>
#include <functional>

namespace mibble::fixtures {

using Rgba = std::array<std::uint8_t, 4>;

inline engine::Image Painted(int width, int height, const std::function<Rgba(int x, int y)>& colour)
{
    engine::Image picture{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto pixel = colour(x, y);
            picture.pixels.insert(picture.pixels.end(), pixel.begin(), pixel.end());
        }
    return picture;
}

} // namespace mibble::fixtures
