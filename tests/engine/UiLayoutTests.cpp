#include "UiFixture.h"

#include "engine/ui/Layout.h"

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

// A row of three words along the top of a column inside a plain node, and a second row off to the side that
// nothing touches.
struct Rows {
    UiWorld ui;
    RectTransform* column;
    RectTransform* row;
    RectTransform* aside;
    Node* plain;

    Rows()
    {
        plain = &ui.Root().AddChild("Plain");
        column = &ui.AddRect(*plain, "Column", {0, 100}, {600, 300});
        row = &ui.AddRect(column->GetNode(), "Row", {0, 0}, {0, 60});
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        for (int i = 0; i < 3; ++i) {
            auto& word = ui.AddRect(row->GetNode(), "Word", {0, 0}, {0, 0});
            word.SetAnchors({i / 3.0f, 0}, {(i + 1) / 3.0f, 1});
        }
        aside = &ui.AddRect(ui.Root(), "Aside", {0, -200}, {300, 50});
        ui.AddRect(aside->GetNode(), "Cell", {0, 0}, {40, 40});
        Settle();
    }
    // A change is taken up over a pass or two, as the frames go by.
    void Settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            ui.canvas->Layout();
    }
    Node& Word(std::size_t i) { return row->GetNode().Child(i); }
};

TEST(UiLayout, AnUnchangedTreeStaysUnmarked)
{
    Rows rows;
    rows.ui.Frame(5);
    EXPECT_FALSE(rows.ui.Root().LayoutDirty());
}

// Each change marks its own branch only, and lands where laying out the whole tree would put it.
TEST(UiLayout, AChangeIsLaidOutAgainWhereItIsAsAWholePassWould)
{
    struct Case {
        const char* name;
        std::function<void(Rows&)> change;
        bool moves = true;     // something ends up somewhere else
        bool deferred = false; // takes effect at the end of the frame
    };
    const Case cases[] = {
        {"word hidden", [](Rows& r) { r.Word(1).SetActive(false); }, false},
        {"word added", [](Rows& r) { r.ui.AddRect(r.row->GetNode(), "Word", {0, 0}, {50, 30}); }},
        {"words reordered", [](Rows& r) { r.Word(2).SetSiblingIndex(0); }},
        {"word removed", [](Rows& r) { r.Word(0).Destroy(); }, true, true},
        {"anchors changed", [](Rows& r) { r.Word(0).Get<RectTransform>()->SetAnchors({0, 0}, {0.5f, 1}); }},
        {"column narrowed", [](Rows& r) { r.column->SetSizeDelta({200, 300}); }},
        // The column moves with its plain parent's offset.
        {"plain node moved", [](Rows& r) { r.plain->SetLocalPosition({30, -40, 0}); }},
        // A rectangle's node moved by hand goes back where its anchors say.
        {"rectangle pushed", [](Rows& r) { r.Word(0).SetLocalPosition({999, 999, 0}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        auto before = Placement(rows.ui.Root());
        c.change(rows);
        if (c.deferred)
            rows.ui.Frame();
        EXPECT_TRUE(rows.plain->LayoutDirty());
        EXPECT_FALSE(rows.aside->GetNode().LayoutDirty());
        rows.ui.Frame();
        rows.Settle();
        auto after = Placement(rows.ui.Root());
        EXPECT_EQ(after != before, c.moves);
        for (auto& child : rows.ui.Root().Children())
            LayoutTree(*child, rows.ui.canvas->Bounds(), true);
        EXPECT_EQ(Placement(rows.ui.Root()), after);
    }
}

} // namespace
