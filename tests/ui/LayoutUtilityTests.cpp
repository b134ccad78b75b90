#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "ui/components/layout/AutoLayoutGroups.h"
#include "ui/components/layout/DataBindingView.h"
#include "ui/components/layout/SafeAreaView.h"
#include "ui/components/layout/TabletCanvasScalerAdjuster.h"
#include "services/scenes/TabletDetector.h"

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
    const std::vector<SafeAreaCase> cases = {
        {"all sides", {}, {}, {40, 20, 1180, 670}},
        {"no bottom", {ui::components::Side::Bottom}, {}, {40, 20, 1180, 700}},
        {"no right", {ui::components::Side::Right}, {}, {40, 20, 1240, 670}},
        {"no top, later multiplier wins", {ui::components::Side::Top}, {{ui::components::Side::Left, 0.5f}, {ui::components::Side::Left, 0.25f}}, {10, 0, 1210, 690}},
        {"half right", {}, {{ui::components::Side::Right, 0.5f}}, {40, 20, 1210, 670}},
    };
    for (const auto& c : cases) {
        UiWorld world;
        world.canvas->SetSafeInsets({40, 60, 20, 30});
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
    world.canvas->SetSafeInsets({72, 0, 0, 0});
    world.Frame();
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.1f);
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
}

TEST(AutoLayoutGroups, SizeThemselvesToTheirVisibleChildren)
{
    UiWorld world;
    auto& row = world.AddRect(world.Root(), "Row", {0, 0}, {5, 80});
    auto& layout = row.GetNode().Add<ui::components::AutoHorizontalLayoutGroup>();
    layout.spacing = 10;
    for (int i = 0; i < 4; ++i)
        world.AddRect(row.GetNode(), "Item" + std::to_string(i), {0, 0}, {100, 60});
    row.GetNode().Child(3).SetActive(false);
    world.Frame();
    EXPECT_EQ(row.Size(), glm::vec2(320, 80));
    EXPECT_EQ(world.OnScreen(*world.Root().Find("Row/Item2")->Get<engine::RectTransform>()).x, 700);

    auto& column = world.AddRect(world.Root(), "Column", {0, 0}, {90, 5});
    column.GetNode().Add<ui::components::AutoVerticalLayoutGroup>().spacing = 10;
    world.Frame();
    EXPECT_EQ(column.Size(), glm::vec2(90, 0));
    world.AddRect(column.GetNode(), "Only", {0, 0}, {40, 70});
    world.Frame();
    EXPECT_EQ(column.Size(), glm::vec2(90, 70));
}

TEST(DataBindingView, HandsOnChangesOnlyWhileEnabledAndNotPaused)
{
    UiWorld world;
    auto& view = world.Root().AddChild("Score").Add<ui::components::DataBindingView>();
    int score = 1;
    std::vector<int> shown;
    view.BindData<int>([&] { return score; }, [&](const int& value) { shown.push_back(value); });
    EXPECT_EQ(shown, std::vector<int>{1});
    world.Frame();
    score = 2;
    world.Frame();
    view.PauseBindings();
    score = 3;
    world.Frame();
    view.ResumeBindings();
    world.Frame();
    view.SetEnabled(false);
    score = 4;
    world.Frame();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    view.SetEnabled(true);
    world.Frame();
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
}

TEST(TabletCanvasScalerAdjuster, OnlyATabletMatchesTheHeight)
{
    // Matching the width gives 1024 / 1280 on a 4:3 screen, matching the height 768 / 720.
    for (auto [size, scale] : {std::pair{engine::Size{1920, 1080}, 1.5f}, std::pair{engine::Size{1024, 768}, 768 / 720.0f}}) {
        UiWorld world;
        world.display.size = size;
        world.canvas->SetMatch(0);
        services::scenes::TabletDetector detector(&world.display);
        world.Root().Add<ui::components::TabletCanvasScalerAdjuster>(detector);
        EXPECT_FLOAT_EQ(world.canvas->ScaleFactor(), scale) << size.width;
    }
}

} // namespace
