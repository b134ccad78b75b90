/*
 * Checks four small helpers against exact results: a chance that grows after misses, random picks
 * from a range, searches over scene nodes, and edge offsets of a rectangle. Randomness comes from
 * a listed sequence or a fixed seed, so the outcomes repeat. The scene tests build a small tree
 * and compare addresses, which tells apart nodes that share a name.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "platform/clock/Clocks.h"
#include "utils/misc/NodeSearch.h"
#include "utils/misc/PseudoRandomProc.h"
#include "utils/misc/RandomElement.h"
#include "utils/misc/RectOffsets.h"

#include <gtest/gtest.h>
#include <list>
#include <set>

using namespace mibble;
using namespace mibble::utils;

namespace {

// Gives the rolls the test lists, as fractions of the whole range.
struct ListedRolls final : engine::IRandom {
    explicit ListedRolls(std::vector<double> rolls) : rolls(std::move(rolls)) {}
    // The factor just below 1 keeps a listed 1.0 inside 64 bits: it becomes 2^64 - 2^12 instead of
    // 2^64, which would not fit. Asking for more rolls than listed throws from at().
    std::uint64_t Next() override { return static_cast<std::uint64_t>(rolls.at(at++) * 0x1.0p64 * (1 - 0x1.0p-52)); }
    std::vector<double> rolls;
    std::size_t at = 0;
};

TEST(PseudoRandomProc, MissesRaiseTheThresholdAndASuccessStartsOver)
{
    // With a base of 0.25, 0.3 misses and the threshold becomes 0.25 / 0.75 = 0.3333; 0.4 misses
    // and it becomes 0.3333 / 0.75 = 0.4444; 0.44 then succeeds and puts it back to 0.25, so 0.26
    // misses.
    ListedRolls rolls({0.3, 0.4, 0.44, 0.26, 0.0, 0.99});
    PseudoRandomProc proc(rolls, 0.25f);
    EXPECT_FALSE(proc.Proc());
    EXPECT_NEAR(proc.Threshold(0.25f), 0.3333f, 1e-4);
    EXPECT_FALSE(proc.Proc());
    EXPECT_NEAR(proc.Threshold(0.25f), 0.4444f, 1e-4);
    EXPECT_TRUE(proc.Proc());
    EXPECT_FLOAT_EQ(proc.Threshold(0.25f), 0.25f);
    EXPECT_FALSE(proc.Proc());
    // A roll of exactly 0 with no chance is still a miss; a chance of 1 always succeeds.
    EXPECT_FALSE(proc.Proc(0));
    EXPECT_TRUE(proc.Proc(1));
}

TEST(RandomElement, PicksWithinAnyRangeAndRefusesAnEmptyOne)
{
    platform::SeededRandom random(7);
    std::vector<int> vector{1, 2, 3};
    std::list<int> list{4, 5};
    // The set is compared for equality, so it fails on a value from outside the ranges as well as
    // on an element that 100 picks did not reach.
    std::set<int> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(GetRandom(vector, random)), seen.insert(GetRandom(list, random));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_THROW(GetRandom(std::vector<int>{}, random), std::out_of_range);
}

struct Marker final : engine::Component {};

TEST(NodeSearch, FindsActiveNodesDepthFirstAndTheClosestItem)
{
    engine::Scene scene("Test");
    auto& root = scene.Root();
    auto& hidden = root.AddChild("Box");
    hidden.AddChild("Star");
    // This Star comes first in the tree but sits under an inactive parent, so the search has to
    // pass it by.
    hidden.SetActive(false);
    auto& shown = root.AddChild("Shelf");
    auto& star = shown.AddChild("Star");
    EXPECT_EQ(GetChildObject(root, "Star"), &star);
    EXPECT_EQ(GetChildObject(root, "Box"), nullptr);
    // The node the search starts from can itself be the match.
    EXPECT_EQ(GetChildObject(shown, "Shelf"), &shown);

    auto& from = root.AddChild("From").Add<Marker>();
    auto& near1 = root.AddChild("A").Add<Marker>();
    auto& far = root.AddChild("B").Add<Marker>();
    auto& near2 = root.AddChild("C").Add<Marker>();
    near1.GetNode().SetWorldPosition({1, 0, 0});
    far.GetNode().SetWorldPosition({5, 0, 0});
    near2.GetNode().SetWorldPosition({0, -1, 0});
    std::vector<Marker*> items{&near1, &far, &near2};
    // near1 and near2 both lie at distance 1 from the origin, and the later one in the list is
    // expected to win the tie.
    EXPECT_EQ(&GetClosestFromComponentItems<Marker>(from, items), &near2);
    EXPECT_THROW(GetClosestFromComponentItems<Marker>(from, std::span<Marker* const>{}), std::invalid_argument);
}

TEST(RectOffsets, OnlyAFullyStretchedRectangleTakesOffsets)
{
    engine::Scene scene("Test");
    auto& stretched = scene.Root().AddChild("Full").Add<engine::RectTransform>();
    stretched.Stretch();
    SetLeftOffset(stretched, 10);
    SetRightOffset(stretched, 20);
    SetTopOffset(stretched, 30);
    SetBottomOffset(stretched, 40);
    // Right and top are stored negated: the minimum is (left, bottom) and the maximum is (-right,
    // -top).
    EXPECT_EQ(stretched.OffsetMin(), glm::vec2(10, 40));
    EXPECT_EQ(stretched.OffsetMax(), glm::vec2(-20, -30));

    auto& wide = scene.Root().AddChild("Wide").Add<engine::RectTransform>();
    // The anchors span x from 0 to 1 but share y = 0.5. IsVerticalStretched is true for this
    // shape, and the left offset below is ignored.
    wide.SetAnchors({0, 0.5f}, {1, 0.5f});
    EXPECT_TRUE(IsVerticalStretched(wide));
    EXPECT_FALSE(IsHorizontallyStretched(wide));
    auto before = wide.OffsetMin();
    SetLeftOffset(wide, 10);
    EXPECT_EQ(wide.OffsetMin(), before);
}

} // namespace
