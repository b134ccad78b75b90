/*
 * Picks and mixes the colours offered as answers, and supplies the comparison that decides whether
 * two colours count as the same.
 */
#include "games/colors/panel/ColorAnswers.h"

#include "engine/ports/Clock.h"

#include <utility>

namespace mibble::games::colors {

namespace {
constexpr std::size_t kAnswers = 3;
// Channels one 255th apart differ by about 1.5e-5 squared, far above this limit, so only rounding
// noise passes as equal.
constexpr float kEqualSquared = 9.9999994e-11f;
} // namespace

bool SameColor(const engine::Color& a, const engine::Color& b)
{
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kEqualSquared;
}

std::vector<engine::Color> GetRandomColors(const std::vector<engine::Color>& levelColors, const engine::Color& rightColor,
                                           engine::IRandom& random)
{
    // The right colour goes in first, so it is offered even if the level's list lacks it; a short
    // list gives fewer than three answers.
    std::vector<engine::Color> colors{rightColor};
    for (const auto& color : levelColors) {
        if (colors.size() >= kAnswers)
            break;
        if (!SameColor(color, rightColor))
            colors.push_back(color);
    }
    ShuffleList(colors, random);
    return colors;
}

void ShuffleList(std::vector<engine::Color>& colors, engine::IRandom& random)
{
    // Each place swaps with itself or a later one. Range must leave out its upper bound, as the
    // size is no valid index.
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(random.Range(i, static_cast<int>(colors.size())))]);
}

} // namespace mibble::games::colors
