/*
 * Checks how a view fits its rectangle to the display's safe area by moving its anchors. The first
 * test runs a table of ignored sides and inset multipliers and compares the resulting pixel box.
 * The second reads the anchors themselves to show when the view writes them. Both need a Frame
 * after a change, because the view picks it up there.
 */
#include "UiFixture.h"
#include "ui/components/layout/SafeAreaView.h"

#include <gtest/gtest.h>

using namespace mibble;
using engine::testing::UiWorld;

namespace {

struct SafeAreaCase {
    const char* name;
    std::vector<ui::components::Side> ignored;
    std::vector<ui::components::SideSizeMultiplier> multipliers;
    engine::PixelRect expected; // on a 1280x720 screen with insets left 40, right 60, top 20, bottom 30
};

TEST(SafeAreaView, SidesFollowTheSafeAreaOrTheBorder)
{
    // An ignored side reaches the screen border; a multiplier scales its inset. With the top
    // ignored and the left at 0.25, the left edge is 40 * 0.25 = 10, the width 1280 - 10 - 60 =
    // 1210 and the height 720 - 30 = 690.
    const std::vector<SafeAreaCase> cases = {
        {"all sides", {}, {}, {40, 20, 1180, 670}},
        {"no bottom", {ui::components::Side::Bottom}, {}, {40, 20, 1180, 700}},
        {"no right", {ui::components::Side::Right}, {}, {40, 20, 1240, 670}},
        {"no top, later multiplier wins", {ui::components::Side::Top}, {{ui::components::Side::Left, 0.5f}, {ui::components::Side::Left, 0.25f}}, {10, 0, 1210, 690}},
        {"half right", {}, {{ui::components::Side::Right, 0.5f}}, {40, 20, 1210, 670}},
    };
    for (const auto& c : cases) {
        UiWorld world;
        world.display.insets = {40, 60, 20, 30};
        // The 10x10 start size matches no expected box, so a view that did nothing would fail.
        auto& rect = world.AddRect(world.Root(), "Safe", {0, 0}, {10, 10});
        rect.GetNode().Add<ui::components::SafeAreaView>(c.ignored, c.multipliers);
        world.Frame();
        auto box = world.OnScreen(rect);
        EXPECT_EQ(box.x, c.expected.x) << c.name;
        EXPECT_EQ(box.y, c.expected.y) << c.name;
        EXPECT_EQ(box.width, c.expected.width) << c.name;
        EXPECT_EQ(box.height, c.expected.height) << c.name;
    }
}

TEST(SafeAreaView, FollowsAChangeOnTheNextFrameAndLeavesItsAnchorsAloneOtherwise)
{
    UiWorld world;
    auto& rect = world.AddRect(world.Root(), "Safe", {0, 0}, {10, 10});
    rect.GetNode().Add<ui::components::SafeAreaView>();
    world.Frame();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    // Untouched while the safe area stays as it was.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    world.Frame();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0.5f, 0.5f));
    // A turn of the device brings a notch on the left.
    world.display.size = {720, 1280};
    // An inset of 72 on a 720 wide screen is the anchor fraction 0.1.
    world.display.insets = {72, 0, 0, 0};
    world.Frame();
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.1f);
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
}

} // namespace
