// The recycling list keeps a fixed pool, and every cell shows the item its place says, however it was scrolled.
#include "engine/UiFixture.h"
#include "engine/ui/Picture.h"
#include "ui/recycling/NestedRecyclingList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace mibble::ui {
namespace {

using namespace engine;
using engine::testing::UiWorld;

class TestCell : public Component, public ICell {
public:
    // Written only by the data source, so it tells which item the list last bound to this cell.
    int index = -1;
};

class Items : public IRecyclingListDataSource {
public:
    explicit Items(int count) : count(count) {}
    int GetItemCount() override { return count; }
    // The cast holds because the prototype in ListWorld creates nothing but TestCell. Filling the
    // pool goes through InitCell, so sets counts only cells bound again by scrolling.
    void SetCell(ICell& cell, int index) override { static_cast<TestCell&>(cell).index = index, ++sets; }
    void InitCell(ICell& cell, int index) override { static_cast<TestCell&>(cell).index = index, ++inits; }
    int count;
    int sets = 0, inits = 0;
};

constexpr float kPitch = 300; // 280 wide and 20 apart

struct ListWorld {
    explicit ListWorld(int count, DirectionType direction = DirectionType::Horizontal, bool grid = false, int segments = 2)
        : items(count)
    {
        // The vertical size fits three columns of 300 across; the horizontal one shows four cells
        // of 300.
        glm::vec2 size = direction == DirectionType::Horizontal ? glm::vec2(1200, 300) : glm::vec2(900, 600);
        viewport = &world.AddRect(world.Root(), "Viewport", {0, 0}, size);
        content = &world.AddRect(viewport->GetNode(), "Content", {0, 0}, size);
        viewport->GetNode().Add<Picture>(); // what the finger hits
        list = &viewport->GetNode().Add<NestedRecyclingList>(*viewport, *content, direction);
        // Self-initialisation is off so that spacing, segments and prototype are set, and the
        // canvas laid out, before Initialize builds the pool from them.
        list->SelfInitialize = false;
        list->IsGrid = grid;
        list->SetSegments(segments);
        list->m_spacing = 20;
        list->decelerationRate = 0.5f;
        list->PrototypeCell = {{280, 280}, [](Node& node) -> ICell& { return node.Add<TestCell>(); }};
        world.canvas->Layout();
        list->Initialize(items);
    }

    std::vector<TestCell*> Cells() const
    {
        // Hidden cells are included and children keep their creation order, so position i here is
        // the pool index that System()->ItemOf(i) expects. Recycling moves a cell's rectangle, not
        // its place among the children.
        std::vector<TestCell*> cells;
        content->GetNode().GetAllInChildren(cells, true);
        return cells;
    }
    // Every shown cell holds the item its system says, and the shown cells, left to right, are consecutive items
    // one pitch apart.
    void ExpectAgree() const
    {
        std::map<float, int> byPlace;
        auto cells = Cells();
        for (int i = 0; i < int(cells.size()); ++i) {
            if (!cells[std::size_t(i)]->GetNode().ActiveSelf())
                continue;
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(cells[std::size_t(i)]->index, list->System()->ItemOf(i));
            float x = cells[std::size_t(i)]->GetNode().Get<RectTransform>()->OffsetMin().x;
            // Adding the content's offset gives the place relative to the viewport, which stays
            // comparable after the content has been shifted back. The map then sorts by it, so
            // items 7 and 9, for example, must stand 600 apart.
            byPlace[x + content->AnchoredPosition().x] = cells[std::size_t(i)]->index;
        }
        auto first = byPlace.begin();
        for (auto& [x, index] : byPlace)
            EXPECT_NEAR(x - first->first, float(index - first->second) * kPitch, 0.01f);
    }
    void Drag(float fromX, float toX, int steps)
    {
        world.Down(fromX, 360);
        // Fewer steps mean longer moves and a faster fling: 1200 to 100 in 2 steps is 550 a move.
        for (int i = 1; i <= steps; ++i)
            world.Move(fromX + (toX - fromX) * float(i) / float(steps), 360);
        world.Up(toX, 360);
    }

    UiWorld world;
    Items items;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    NestedRecyclingList* list = nullptr;
};

TEST(RecyclingList, FewItemsMakeOneCellEachAndNeverRecycle)
{
    // Three cells take 900 of the 1200 wide viewport, so nothing can leave it; the listener
    // returns a zero shift and no cell is bound again.
    for (int count : {0, 3}) {
        ListWorld w(count);
        EXPECT_EQ(int(w.Cells().size()), count);
        EXPECT_EQ(w.list->System()->CellCount(), count);
        EXPECT_EQ(w.list->System()->OnValueChangedListener({-500, 0}), glm::vec2(0, 0));
        w.Drag(1000, 200, 8);
        w.world.Frame(30);
        EXPECT_EQ(w.items.sets, 0);
    }
}

TEST(RecyclingList, AScrolledPastLineMovesToTheEndAndTheContentShiftsBack)
{
    ListWorld w(30);
    int pool = int(w.Cells().size());
    EXPECT_GE(pool, RecyclingSystem::MinPoolSize);
    EXPECT_GE(float(pool) * kPitch, RecyclingSystem::MinPoolCoverage * 1200);
    // Just past the first cell and the bounds beyond the viewport's left edge (0.2 of 1200).
    float before = w.content->AnchoredPosition().x;
    // The first cell's right edge now stands at 280 - 521 = -241, one unit past the bound at -240.
    // It is recycled, and the returned shift of one pitch makes up for the line that left the
    // front.
    w.content->SetAnchoredPosition({-(280 + 240 + 1), 0});
    glm::vec2 shift = w.list->System()->OnValueChangedListener({-(280 + 240 + 1), 0});
    EXPECT_EQ(shift, glm::vec2(kPitch, 0));
    EXPECT_EQ(w.items.sets, 1);
    // The pool held items 0 to pool - 1, so the moved cell takes item number pool.
    EXPECT_EQ(w.Cells()[0]->index, pool);
    // Back the other way, the same cell shows item 0 again.
    w.content->SetAnchoredPosition({before + 2000, 0});
    shift = w.list->System()->OnValueChangedListener({2000, 0});
    EXPECT_EQ(shift, glm::vec2(-kPitch, 0));
    EXPECT_EQ(w.Cells()[0]->index, 0);
}

TEST(RecyclingList, AFastFlingAndBackKeepsEveryCellRightWithTheSamePool)
{
    for (int count : {30, 10000}) {
        ListWorld w(count);
        auto pool = w.Cells().size();
        int textures = w.world.display.textures;
        w.Drag(1200, 100, 3);
        w.world.Frame(20);
        w.ExpectAgree();
        for (int i = 0; i < 4; ++i)
            w.Drag(1200, 100, 2);
        w.world.Frame(240);
        w.ExpectAgree();
        // A list of 30 may reach its end before 40 cells are bound again, so only the long list is
        // held to that number.
        if (count > 30)
            EXPECT_GT(w.items.sets, 40);
        for (int i = 0; i < 8; ++i)
            w.Drag(100, 1200, 2);
        w.world.Frame(600);
        w.ExpectAgree();
        EXPECT_EQ(w.Cells().size(), pool);
        EXPECT_EQ(w.world.display.textures, textures);
        // At rest at the start again: item 0 stands at the viewport's left edge.
        auto cells = w.Cells();
        auto zero = std::find_if(cells.begin(), cells.end(), [](TestCell* c) { return c->index == 0; });
        ASSERT_NE(zero, cells.end());
        EXPECT_NEAR((*zero)->GetNode().Get<RectTransform>()->OffsetMin().x + w.content->AnchoredPosition().x, 0, 0.5f);
    }
}

TEST(RecyclingList, AVerticalGridFillsRowsAcrossItsColumns)
{
    ListWorld w(10, DirectionType::Vertical, true, 3);
    auto cells = w.Cells();
    ASSERT_EQ(cells.size(), 10u);
    // Items fill a row before starting the next: item 4 is in column 1 of row 1, at x 300 and y
    // -300. Ten items need four rows, the last with one cell.
    for (int i = 0; i < 10; ++i) {
        auto* rect = cells[std::size_t(i)]->GetNode().Get<RectTransform>();
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, float(i % 3) * 300) << i;
        EXPECT_FLOAT_EQ(rect->OffsetMax().y, -float(i / 3) * 300) << i;
    }
    EXPECT_FLOAT_EQ(w.content->SizeDelta().y, 4 * 300);
}

TEST(RecyclingList, AVerticalSwipeOnANestedRowGoesToTheOuterList)
{
    ListWorld w(30);
    auto& outerView = w.world.AddRect(w.world.Root(), "OuterView", {0, 0}, {1280, 720});
    auto& outerContent = w.world.AddRect(outerView.GetNode(), "Outer", {0, 0}, {1280, 2000});
    outerView.GetNode().Add<ScrollView>(outerView, outerContent);
    // The row is already initialised when it moves under the outer content, so the canvas is laid
    // out again before the touch.
    w.viewport->GetNode().SetParent(outerContent.GetNode());
    w.world.canvas->Layout();
    glm::vec2 outerBefore = outerContent.AnchoredPosition();
    // The finger moves 6 across and 240 up, so the drag belongs to the outer list. The row must
    // stay at 0 both during the drag and after the release.
    w.world.Down(640, 500);
    for (int i = 1; i <= 6; ++i)
        w.world.Move(640 + float(i), 500 - float(i) * 40);
    EXPECT_EQ(w.content->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_GT(outerContent.AnchoredPosition().y, outerBefore.y + 100);
    w.world.Up(646, 260);
    EXPECT_EQ(w.content->AnchoredPosition(), glm::vec2(0, 0));
}

} // namespace
} // namespace mibble::ui
