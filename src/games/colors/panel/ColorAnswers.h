// The answers offered for one question: the right colour and the first two other colours of the scene, in a
// random order.
#pragma once
#include "engine/render/Color.h"

#include <vector>

namespace mibble::engine {
class IRandom;
}

namespace mibble::games::colors {

// Equal when the squared distance of the four channels is below 1e-5 squared.
bool SameColor(const engine::Color& a, const engine::Color& b);

// The other colours are compared with the right one only, so two equal others both stay.
std::vector<engine::Color> GetRandomColors(const std::vector<engine::Color>& levelColors, const engine::Color& rightColor,
                                           engine::IRandom& random);
void ShuffleList(std::vector<engine::Color>& colors, engine::IRandom& random);

} // namespace mibble::games::colors
