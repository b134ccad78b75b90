#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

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

// A row that counts how often it is arranged.
class CountedRow : public HorizontalLayout {
public:
    int arranged = 0;
    void Arrange() override
    {
        ++arranged;
        HorizontalLayout::Arrange();
    }
};

// Where everything under the canvas stands, by path.
std::map<std::string, std::pair<glm::vec3, glm::vec2>> Placement(const Node& node, const std::string& path = "")
{
    std::map<std::string, std::pair<glm::vec3, glm::vec2>> out;
    for (auto& child : node.Children()) {
        std::string at = path + "/" + child->Name() + "#" + std::to_string(child->SiblingIndex());
        auto* rect = child->Get<RectTransform>();
        out[at] = {child->LocalPosition(), rect ? rect->Size() : glm::vec2(0)};
        out.merge(Placement(*child, at));
    }
    return out;
}

// A row of three labels sized to their text, in a column that fits its content, inside a plain node; and a second
// row off to the side that nothing touches.
struct Rows {
    UiWorld ui;
    RectTransform* column;
    CountedRow* row;
    CountedRow* untouched;
    Node* plain;

    Rows()
    {
        plain = &ui.Root().AddChild("Plain");
        column = &ui.AddRect(*plain, "Column", {0, 100}, {600, 0});
        auto& stack = column->GetNode().Add<VerticalLayout>();
        stack.childHeight = ChildSize::Preferred;
        column->GetNode().Add<ContentSizeFitter>().vertical = Fit::Preferred;
        auto& rowRect = ui.AddRect(column->GetNode(), "Row", {0, 0}, {600, 10});
        row = &rowRect.GetNode().Add<CountedRow>();
        row->childWidth = ChildSize::Preferred;
        row->childHeight = ChildSize::Preferred;
        row->spacing = 10;
        for (const char* word : {"one", "two", "three"}) {
            auto& label = ui.AddRect(rowRect.GetNode(), word, {0, 0}, {10, 10}).GetNode().Add<Label>(ui.face);
            label.SetFontSize(20);
            label.SetText(word);
        }
        untouched = &ui.AddRect(ui.Root(), "Aside", {0, -200}, {300, 50}).GetNode().Add<CountedRow>();
        ui.AddRect(untouched->GetNode(), "Cell", {0, 0}, {40, 40});
        Settle();
    }
    // A change is taken up over a pass or two, as the frames go by.
    void Settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            ui.canvas->Layout();
    }
    Node& Word(std::size_t i) { return row->GetNode().Child(i); }
    Label& WordLabel(std::size_t i) { return *Word(i).Get<Label>(); }
};

TEST(UiLayout, AnUnchangedTreeIsNotLaidOutAgain)
{
    Rows rows;
    int arranged = rows.row->arranged, aside = rows.untouched->arranged;
    rows.ui.Frame(5);
    rows.Settle();
    EXPECT_EQ(rows.row->arranged, arranged);
    EXPECT_EQ(rows.untouched->arranged, aside);
}

// Each change is laid out again along its own branch only, and lands where laying out the whole tree would put it.
TEST(UiLayout, AChangeIsLaidOutAgainWhereItIsAsAWholePassWould)
{
    struct Case {
        const char* name;
        std::function<void(Rows&)> change;
        bool moves = true;      // something ends up somewhere else
        bool rearranges = true; // the row of words is arranged again
    };
    const Case cases[] = {
        {"longer text", [](Rows& r) { r.WordLabel(0).SetText("seventeen"); }},
        {"bigger font", [](Rows& r) { r.WordLabel(1).SetFontSize(40); }},
        {"word hidden", [](Rows& r) { r.Word(1).SetActive(false); }},
        {"word added", [](Rows& r) { r.ui.AddRect(r.row->GetNode(), "four", {0, 0}, {50, 30}); }},
        {"words reordered", [](Rows& r) { r.Word(2).SetSiblingIndex(0); }},
        {"word removed", [](Rows& r) { r.Word(0).Destroy(); }},
        {"element says", [](Rows& r) { r.Word(0).Add<LayoutElement>().preferredWidth = 300; }},
        {"setting changed", [](Rows& r) { r.row->spacing = 40, r.row->MarkLayoutChanged(); }},
        {"column narrowed", [](Rows& r) { r.column->SetSizeDelta({200, 0}); }},
        // The column moves with its plain parent's offset; its size, and so its row, stay as they were.
        {"plain node moved", [](Rows& r) { r.plain->SetLocalPosition({30, -40, 0}); }, true, false},
        // A rectangle's node moved by hand goes back where its anchors say.
        {"rectangle pushed", [](Rows& r) { r.Word(0).SetLocalPosition({999, 999, 0}); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        auto before = Placement(rows.ui.Root());
        int arranged = rows.row->arranged, aside = rows.untouched->arranged;
        c.change(rows);
        rows.ui.Frame(); // a removal takes effect at the end of the frame
        rows.Settle();
        auto after = Placement(rows.ui.Root());
        EXPECT_EQ(after != before, c.moves);
        EXPECT_EQ(rows.row->arranged > arranged, c.rearranges);
        EXPECT_EQ(rows.untouched->arranged, aside);
        for (auto& child : rows.ui.Root().Children())
            LayoutTree(*child, rows.ui.canvas->Bounds(), true);
        EXPECT_EQ(Placement(rows.ui.Root()), after);
    }
}

TEST(UiLayout, ANewScaleLaysOutEverythingAgain)
{
    Rows rows;
    // Twice the pixels in each direction: the same canvas units, but text is measured in pixels.
    int aside = rows.untouched->arranged;
    rows.ui.display.size = {2560, 1440};
    rows.Settle();
    EXPECT_GT(rows.untouched->arranged, aside);
}

} // namespace
