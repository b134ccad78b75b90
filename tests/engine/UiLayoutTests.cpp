#include "UiFixture.h"

#include "engine/ui/LayoutGroups.h"

#include <gtest/gtest.h>

using namespace mibble::engine;
using namespace mibble::engine::testing;

namespace {

// Bounds round outwards, so an edge may be off by one pixel on either side.
void ExpectRect(PixelRect r, int x, int y, int w, int h)
{
    EXPECT_NEAR(r.x, x, 1);
    EXPECT_NEAR(r.y, y, 1);
    EXPECT_NEAR(r.width, w, 2);
    EXPECT_NEAR(r.height, h, 2);
}

TEST(UiLayout, AnchorsFollowAResizeAndTheCanvasScalesByHeight)
{
    UiWorld ui;
    // A bar stretched along the top, inset 20 units, 100 tall; a 200-unit square pinned to the bottom right corner.
    auto& bar = ui.AddRect(ui.Root(), "Bar", {0, 0}, {0, 0});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({20, -120}, {-20, -20});
    auto& corner = ui.AddRect(ui.Root(), "Corner", {-10, 10}, {200, 200});
    corner.SetAnchors({1, 0});
    corner.SetPivot({1, 0});

    ExpectRect(ui.OnScreen(bar), 20, 20, 1240, 100);
    ExpectRect(ui.OnScreen(corner), 1070, 510, 200, 200);

    // 1024x768 is taller than the reference: one unit is 768/720 pixels and the canvas is 960 units wide.
    ui.display.size = {1024, 768};
    const float s = 768.0f / 720;
    EXPECT_NEAR(ui.canvas->Bounds().size.x, 960, 0.01);
    ExpectRect(ui.OnScreen(bar), int(20 * s), int(20 * s), 1024 - int(40 * s), int(100 * s));
    ExpectRect(ui.OnScreen(corner), 1024 - int(210 * s), 768 - int(210 * s), int(200 * s), int(200 * s));

    // A 2560x1440 screen is the reference doubled.
    ui.display.size = {2560, 1440};
    ExpectRect(ui.OnScreen(corner), 2560 - 420, 1440 - 420, 400, 400);
}

TEST(UiLayout, ColumnFillsWidthStacksPreferredHeightsAndFitsItsContent)
{
    UiWorld ui;
    auto& column = ui.AddRect(ui.Root(), "Column", {0, 0}, {400, 0});
    auto& group = column.GetNode().Add<VerticalLayout>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childWidth = ChildSize::Fill;
    group.childHeight = ChildSize::Preferred;
    column.GetNode().Add<ContentSizeFitter>().vertical = Fit::Preferred;
    for (float h : {50.0f, 70.0f, 30.0f}) {
        auto& row = ui.AddRect(column.GetNode(), "Row", {0, 0}, {10, 10});
        row.GetNode().Add<LayoutElement>().preferredHeight = h;
    }
    ui.AddRect(column.GetNode(), "Hidden", {0, 0}, {10, 500}).GetNode().SetActive(false);

    ui.canvas->Layout();
    EXPECT_FLOAT_EQ(column.Size().y, 20 + 50 + 5 + 70 + 5 + 30 + 20);
    PixelRect top = ui.OnScreen(column);
    auto& second = *column.GetNode().Child(1).Get<RectTransform>();
    ExpectRect(ui.OnScreen(second), top.x + 10, top.y + 20 + 50 + 5, 380, 70);
}

TEST(UiLayout, GridFitsAsManyColumnsAsTheWidthHoldsAndCentresTheBlock)
{
    UiWorld ui;
    auto& grid = ui.AddRect(ui.Root(), "Grid", {0, 0}, {350, 400});
    auto& layout = grid.GetNode().Add<GridLayout>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.childAlignment = Alignment::Top;
    for (int i = 0; i < 5; ++i)
        ui.AddRect(grid.GetNode(), "Cell", {0, 0}, {1, 1});
    PixelRect box = ui.OnScreen(grid);
    // Three columns of 100 with two gaps of 10 leave 30 to share on the sides.
    auto cell = [&](int i) { return ui.OnScreen(*grid.GetNode().Child(std::size_t(i)).Get<RectTransform>()); };
    ExpectRect(cell(0), box.x + 15, box.y, 100, 100);
    ExpectRect(cell(2), box.x + 235, box.y, 100, 100);
    ExpectRect(cell(3), box.x + 15, box.y + 110, 100, 100);
    EXPECT_FLOAT_EQ(layout.PreferredHeight(350), 210);
}

} // namespace
