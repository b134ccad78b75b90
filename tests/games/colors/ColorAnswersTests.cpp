/*
 * Runs GetRandomColors with a seeded generator, first on a table of small scenes with the exact
 * colours each must offer, then 300 times on one scene to count where the right colour lands. The
 * first test sorts both lists because the order is left to chance, while the second looks at
 * nothing but that order.
 */
#include "engine/ports/Clock.h"
#include "games/colors/panel/ColorAnswers.h"

#include <algorithm>
#include <random>
#include <gtest/gtest.h>

namespace mibble::games::colors {
namespace {

class Counter final : public engine::IRandom {
public:
    std::uint64_t Next() override { return _engine(); }

private:
    std::mt19937_64 _engine{7};
};

const engine::Color Red = engine::Color::Hex(0xE53935), Green = engine::Color::Hex(0x43A047), Blue = engine::Color::Hex(0x1E88E5),
                    Yellow = engine::Color::Hex(0xFFD21F);

std::vector<engine::Color> Sorted(std::vector<engine::Color> colors)
{
    // Alpha is no part of the sort key, so only r, g and b decide the order.
    std::ranges::sort(colors, [](auto& a, auto& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
    return colors;
}

TEST(ColorAnswers, TheRightColourAndTheFirstTwoOthersOfTheSceneInAnyOrder)
{
    struct Case {
        std::vector<engine::Color> scene;
        engine::Color right;
        std::vector<engine::Color> offered;
    };
    // In the third case this colour and Blue both count as the right one, which leaves Red and
    // Green as the two others.
    const engine::Color almostBlue{Blue.r + 1e-6f, Blue.g, Blue.b, Blue.a};
    for (const auto& [scene, right, offered] : std::vector<Case>{
             {{Red, Green, Blue, Yellow}, Blue, {Blue, Red, Green}},
             // Only the right colour is left out, so two equal others both stay.
             {{Red, Red, Blue, Green}, Blue, {Blue, Red, Red}},
             // A difference far below what an eye sees counts as the right colour.
             {{almostBlue, Red, Blue, Green}, Blue, {Blue, Red, Green}},
             {{Blue, Red}, Blue, {Blue, Red}},
         }) {
        // A fresh generator for each case keeps its draws independent of its place in the table.
        Counter random;
        auto answers = GetRandomColors(scene, right, random);
        ASSERT_EQ(answers.size(), offered.size());
        EXPECT_EQ(Sorted(answers), Sorted(offered));
    }
}

TEST(ColorAnswers, TheRightAnswerTakesEveryPlaceOverManyQuestions)
{
    // One generator serves all the rounds; a new one each time would repeat the same draws and put
    // Blue in one place.
    Counter random;
    std::array<int, 3> places{};
    for (int i = 0; i < 300; ++i) {
        auto answers = GetRandomColors({Red, Green, Blue, Yellow}, Blue, random);
        ++places[static_cast<std::size_t>(std::ranges::find_if(answers, [](auto& c) { return SameColor(c, Blue); }) - answers.begin())];
    }
    // An even spread is 100 a place, so 60 leaves room for chance, and the fixed seed makes the
    // counts repeatable.
    for (int count : places)
        EXPECT_GT(count, 60);
}

} // namespace
} // namespace mibble::games::colors
