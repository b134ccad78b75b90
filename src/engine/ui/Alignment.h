// Where something sits inside a larger box: nine places, as fractions with y up.
#pragma once
#include <glm/vec2.hpp>

namespace mibble::engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom left of the box, (1, 1) its top right.
constexpr glm::vec2 AlignmentFraction(Alignment a)
{
    int i = int(a);
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

} // namespace mibble::engine
