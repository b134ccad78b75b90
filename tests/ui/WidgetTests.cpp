/*
 * Drives the UI widgets with simulated frames and pointer input, then checks where they come to
 * rest. Two fixtures build the node trees: one puts a carousel over a three-column grid, the other
 * a scroll of 70-pixel items in a 700-pixel viewport. The toggle, switch and text tests build
 * theirs on a plain TweenWorld. In both fixtures Make adds the children before the widget and then
 * runs one frame, so a test starts from a widget that has had its first update.
 */
#include "TweenWorld.h"

#include "ui/components/widgets/BoundInfinityScrollRectPanel.h"
#include "ui/components/widgets/PText.h"
#include "ui/components/widgets/PagedCarousel.h"
#include "ui/components/widgets/SnappingScroll.h"
#include "ui/components/widgets/Switch.h"
#include "ui/components/widgets/ToggleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Picture.h"

#include <gtest/gtest.h>

namespace mibble::ui::components {
namespace {

using namespace engine;

struct CarouselWorld : testing::TweenWorld {
    // Three 200-pixel columns fill the 600-pixel area, so one carousel page covers up to three of
    // the `pages` children: 7 children give 3 pages, 9 also give 3, and 0 give none. The carousel
    // shares the world's clock, which is how Drag can decide how fast a swipe looks.
    PagedCarousel& Make(int pages, bool looping, std::vector<Node*> activate = {})
    {
        auto& area = AddRect(Root(), "Carousel", {0, 0}, {600, 400});
        area.GetNode().Add<Picture>();
        auto& grid = AddRect(area.GetNode(), "Grid", {0, 0}, {600, 400});
        grid.GetNode().Add<GridLayout>().columns = 3;
        for (int i = 0; i < pages; ++i)
            AddRect(grid.GetNode(), "Page" + std::to_string(i), {0, 0}, {200, 400}).GetNode().Add<Picture>();
        PagedCarousel::Settings settings;
        settings.infiniteLooping = looping;
        settings.activate = std::move(activate);
        auto& carousel = area.GetNode().Add<PagedCarousel>(clock, settings);
        Frame();
        return carousel;
    }
    // From the middle of the screen, `dx` pixels over `seconds`, then held still for `rest` seconds.
    void Drag(float dx, double seconds, double rest = 0)
    {
        Down(640, 360);
        // The cast drops any part frame. `seconds` has to cover at least one frame, or the loop is
        // skipped and the pointer jumps straight to the end.
        int frames = int(seconds / kFrame);
        for (int i = 1; i <= frames; ++i) {
            // Time moves on before the pointer does, so successive moves carry different times and
            // the drag has a speed.
            clock.Sleep(kFrame);
            Move(640 + dx * float(i) / float(frames), 360);
        }
        // Repeated moves to the same point let the speed die away while the total distance stays
        // `dx`.
        for (int i = 0; i < int(rest / kFrame); ++i) {
            clock.Sleep(kFrame);
            Move(640 + dx, 360);
        }
        Up(640 + dx, 360);
    }
};

TEST(PagedCarousel, CountsPagesAndStepsByLoopOrClamp)
{
    CarouselWorld world;
    auto& shown = world.Root().AddChild("Finale");
    shown.SetActive(false);
    auto& clamped = world.Make(7, false, {&shown});
    EXPECT_EQ(clamped.TotalPages(), 3);
    clamped.MoveToNextPage();
    clamped.MoveToNextPage();
    // One step more than there are pages to go to: from 0 the index goes 1, 2 and then stays at 2.
    clamped.MoveToNextPage();
    EXPECT_EQ(clamped.CurrentIndex(), 2);
    // The waiting node is looked at after a frame has passed, not straight after the step.
    world.Frame();
    EXPECT_TRUE(shown.ActiveSelf()) << "the last page shows what waits for it";

    CarouselWorld loopWorld;
    auto& looping = loopWorld.Make(7, true);
    // Stepping back from page 0 wraps to page 2, the last. Its target is two page widths to the
    // left: 2 * -600 = -1200.
    looping.MoveToPreviousPage();
    EXPECT_EQ(looping.CurrentIndex(), 2);
    EXPECT_FLOAT_EQ(looping.TargetPosition(), -1200);
}

TEST(PagedCarousel, SwipesGoByDirectionAndAShortSlowDragSnapsBack)
{
    CarouselWorld world;
    auto& carousel = world.Make(9, false);
    carousel.SetSnapTarget(1);
    // 30 pixels in a second is both short and slow, and the 0.3 seconds of rest take away what
    // speed was left.
    world.Drag(30, 1, 0.3);
    EXPECT_EQ(carousel.CurrentIndex(), 1) << "under both thresholds";
    // A drag to the left goes forward, here from page 1 to page 2.
    world.Drag(-300, 0.3);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    // A finger that drags right and rests before it lifts has no speed left, yet it went right.
    world.Drag(300, 0.3, 0.5);
    EXPECT_EQ(carousel.CurrentIndex(), 1);
}

TEST(PagedCarousel, WithNoPagesNothingMoves)
{
    CarouselWorld world;
    // Looping is the harder case with no pages, because wrapping an index by a count of zero would
    // be an undefined division in C++. Both directions have to leave the index at 0.
    auto& carousel = world.Make(0, true);
    carousel.MoveToNextPage();
    carousel.MoveToPreviousPage();
    world.Frame(5);
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    EXPECT_EQ(carousel.TotalPages(), 0);
}

struct ScrollWorld : testing::TweenWorld {
    template <typename S> S& Make(int items)
    {
        auto& viewport = AddRect(Root(), "Viewport", {0, 0}, {700, 100});
        viewport.GetNode().Add<Picture>();
        auto& content = viewport.GetNode().AddChild("Content").Add<RectTransform>();
        // Anchor and pivot both sit on the left edge, so the anchored x is the distance from the
        // viewport's left edge to the content's. The tests below read it as the scroll offset: 0
        // shows the first item, and -70 has moved one item out on the left.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        // The width is set by hand to the sum of the items, 20 * 70 = 1400 or 14 * 70 = 980. Both
        // are wider than the 700-pixel viewport, so there is something to scroll.
        content.SetSizeDelta({70.0f * float(items), 0});
        content.GetNode().Add<HorizontalLayout>();
        for (int i = 0; i < items; ++i)
            AddRect(content.GetNode(), "Item" + std::to_string(i), {0, 0}, {70, 100}).GetNode().Add<Picture>();
        auto& scroll = viewport.GetNode().Add<S>(viewport, content);
        scroll.SetAxes(ScrollAxes::Horizontal);
        Frame();
        return scroll;
    }
};

TEST(SnappingScroll, AGlideTakesItsTimeAndASnapWithoutAnimationEndsIt)
{
    ScrollWorld world;
    auto& scroll = world.Make<SnappingScroll>(20);
    auto& target = *world.Root().Find("Viewport/Content/Item12")->Get<RectTransform>();
    scroll.SnapTo(target, true);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(scroll.TargetPosition());
    float goal = scroll.TargetPosition()->x;
    world.Run(0.1);
    EXPECT_TRUE(scroll.TargetPosition()) << "still gliding";
    // A snap without animation also drops the glide under way; otherwise the old target would go
    // on pulling the content towards item 12.
    scroll.SnapTo(*world.Root().Find("Viewport/Content/Item3")->Get<RectTransform>(), false);
    EXPECT_FALSE(scroll.TargetPosition());
    scroll.SnapTo(target, true);
    // The glide is still running after 0.1 seconds and has to be over after 0.3, when the target
    // is cleared and the content rests on it.
    world.Run(0.3);
    EXPECT_FALSE(scroll.TargetPosition());
    EXPECT_NEAR(scroll.Content()->AnchoredPosition().x, goal, 0.05f);
    // Item 12's centre ends in the middle of five visible items: 2.5 pitches from the viewport's left.
    EXPECT_NEAR(goal, -(12 * 70 + 35) + 70 * 2.5f, 1.0f);
}

TEST(InfinityScroll, DraggedPastTheEdgeTheLastItemComesToTheFrontInTheSameFrame)
{
    ScrollWorld world;
    auto& scroll = world.Make<InfinityScroll>(14);
    std::vector<std::string> swapped;
    auto watch = scroll.OnSwapLast().AddListener([&](Node* item) { swapped.push_back(item->Name()); });
    // The viewport is 700 wide around x 640, so 300 lies just inside its left edge. The two moves
    // pull the content 40 pixels to the right, past its start.
    world.Down(300, 360);
    world.Move(320, 360);
    world.Move(340, 360);
    // Comparing the whole list also rules out a second swap during the same drag.
    EXPECT_EQ(swapped, std::vector<std::string>{"Item13"});
    EXPECT_EQ(scroll.Content()->GetNode().Child(0).Name(), "Item13");
    // About 40 pixels of drag less one pitch of 70 leaves the content near -30, so the items under
    // the pointer do not jump when the order changes.
    float x = scroll.Content()->AnchoredPosition().x;
    EXPECT_LT(x, 5) << "shifted back by one pitch";
    EXPECT_GT(x, -70);
    world.Up(340, 360);
}

TEST(BoundInfinityScrollRectPanel, FollowsTheScrollAndMovesItsOwnItemsRoundWithIt)
{
    ScrollWorld world;
    auto& scroll = world.Make<InfinityScroll>(14);
    auto& labels = world.AddRect(world.Root(), "Labels", {0, -100}, {980, 40});
    // As many labels as items, and just as wide, so that label and item stay paired when both rows
    // are reordered.
    for (int i = 0; i < 14; ++i)
        world.AddRect(labels.GetNode(), "Label" + std::to_string(i), {0, 0}, {70, 40});
    world.Root().Add<BoundInfinityScrollRectPanel>(labels, scroll);
    world.Frame();
    world.Down(300, 360);
    world.Move(320, 360);
    world.Move(340, 360);
    world.Up(340, 360);
    EXPECT_EQ(labels.GetNode().Child(0).Name(), "Label13");
    EXPECT_FLOAT_EQ(labels.GetNode().WorldPosition().x, scroll.Content()->GetNode().WorldPosition().x);
    // This moves the scroll with no pointer involved, so the panel has to follow the content's
    // position and not just the drag.
    SnapTo(scroll, *world.Root().Find("Viewport/Content/Item4")->Get<RectTransform>(), 0);
    world.Frame();
    EXPECT_FLOAT_EQ(labels.GetNode().WorldPosition().x, scroll.Content()->GetNode().WorldPosition().x);
}

TEST(ToggleAndSwitch, TheStateIsPublishedFirstAndASwitchSlidesOnlyWhenItChanges)
{
    testing::TweenWorld world;
    auto& root = world.AddRect(world.Root(), "Toggle", {0, 0}, {100, 100});
    root.GetNode().Add<Picture>();
    auto& button = root.GetNode().Add<Button>();
    auto& on = root.GetNode().AddChild("On");
    auto& off = root.GetNode().AddChild("Off");
    auto& toggle = root.GetNode().Add<ToggleButton>(button, on, off);
    std::vector<std::string> seen;
    // The listener notes which node is active at the moment of the event. "1 off shown" means the
    // new state was announced while the old look was still up, so listeners must not read the
    // state from the nodes.
    auto watch = toggle.OnStateChange().AddListener([&](bool state) { seen.push_back(std::to_string(state) + (on.ActiveSelf() ? " on shown" : " off shown")); });
    world.Frame();
    world.Tap(640, 360);
    world.Tap(640, 360);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 off shown", "0 on shown"}));
    EXPECT_TRUE(off.ActiveSelf());

    auto& track = world.AddRect(world.Root(), "Switch", {0, 200}, {80, 40});
    auto& bg = track.GetNode().Add<Picture>();
    bg.SetColor(Color::Hex(0x7CCB6B, 0.4f));
    auto& handle = world.AddRect(track.GetNode(), "Handle", {-3, 0}, {36, 36});
    auto& flip = track.GetNode().Add<Button>();
    auto& sw = track.GetNode().Add<Switch>(world.tweens, Switch::Parts{bg, handle, flip});
    // Checked before any frame runs: constructing the switch must not move the handle.
    EXPECT_FLOAT_EQ(handle.AnchoredPosition().x, -3) << "an initially inactive switch keeps its authored look";
    sw.SetStatus(true, true);
    // At 0.075 seconds the handle must be strictly between its ends, which proves that it slides.
    // By 0.175 it has to have arrived.
    world.Run(0.075);
    EXPECT_GT(handle.AnchoredPosition().x, -3);
    EXPECT_LT(handle.AnchoredPosition().x, 14);
    world.Run(0.1);
    EXPECT_FLOAT_EQ(handle.AnchoredPosition().x, 14);
    // The background goes from alpha 0.4 to opaque while its green stays the same.
    EXPECT_FLOAT_EQ(bg.GetColor().a, 1);
    EXPECT_FLOAT_EQ(bg.GetColor().g, Color::Hex(0x7CCB6B).g);
}

TEST(PText, EveryLabelShowsTheTextAndTheCounterCountsWithGroups)
{
    testing::TweenWorld world;
    auto& a = world.Root().AddChild("A").Add<Label>(world.face);
    auto& b = world.Root().AddChild("B").Add<Label>(world.face);
    auto& text = world.Root().Add<PText>(world.tweens, std::vector<Label*>{&a, &b}, "hello");
    EXPECT_EQ(b.Text(), "hello");
    int steps = 0;
    // The callback runs as the number changes; more than 30 calls in the one-second count show
    // that it climbs in small steps.
    text.SetTextAsCounter(990, 1234567, 1, [&] { ++steps; });
    world.Run(0.5);
    EXPECT_EQ(a.Text(), b.Text());
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the count, so the exact final value must
    // stand.
    world.Run(0.6);
    EXPECT_EQ(text.Text(), "1,234,567");
    EXPECT_EQ(b.Text(), "1,234,567");
    EXPECT_GT(steps, 30);
    // The minus sign does not count as a digit when the groups are made, and 999 is the largest
    // number without a comma.
    EXPECT_EQ(PText::Grouped(-1000), "-1,000");
    EXPECT_EQ(PText::Grouped(999), "999");
}

} // namespace
} // namespace mibble::ui::components
