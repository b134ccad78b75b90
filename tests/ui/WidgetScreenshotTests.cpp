/*
 * Builds a gallery of live widgets on one card and saves shots of it at rest, in motion and after
 * the motion, for several screen shapes. The Gallery owns the world, the pictures, the font and
 * the tween runner, and its constructor builds each widget and lets the scene settle. The test
 * then starts a change on every widget together and runs the world in two stretches. Two things
 * are asserted: the cream patch beside the carousel and the counter's final text.
 */
#include "support/PackPictures.h"
#include "support/ShotWorld.h"

#include "ui/components/widgets/PText.h"
#include "ui/components/widgets/PagedCarousel.h"
#include "ui/components/widgets/SnappingScroll.h"
#include "ui/components/widgets/Switch.h"
#include "ui/components/widgets/ToggleButton.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include "platform/text/SdlFonts.h"

#include "engine/text/Typeface.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

using namespace mibble;
namespace theme = ui::theme;
using namespace ui::components;

namespace {

// Every widget on one cream card, as a scene would place them.
struct Gallery {
    explicit Gallery(engine::Size size) : world(size)
    {
        // Without this subscription the switch and the counter, which are built on the runner,
        // would not move as frames pass.
        ticking = world.engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        auto& card = Rect(world.Root(), "Card", {0, 10}, {940, 560});
        theme::AddPlate(card.GetNode(), pack.pictures, theme::colors::Cream, theme::radii::Plate);
        BuildCarousel(card.GetNode());
        BuildScroll(card.GetNode());
        BuildToggleAndSwitch(card.GetNode());
        BuildCounter(card.GetNode());
        // Runs before the first shot, so that layout and the widgets' starting states are in place
        // when it is taken.
        world.Run(2);
    }

    engine::RectTransform& Rect(engine::Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size)
    {
        auto& rect = parent.AddChild(name).Add<engine::RectTransform>();
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return rect;
    }
    engine::Label& Text(engine::Node& parent, const std::string& text, float size, engine::Color color, glm::vec2 at, glm::vec2 box)
    {
        auto& label = Rect(parent, "Text", at, box).GetNode().Add<engine::Label>(face);
        label.SetText(text);
        // The text may shrink to 60 percent of the asked size to fit its box: a size of 50 could
        // go down to 30.
        label.SetSizing(engine::TextSize::ShrinkToFit, size * 0.6f, size);
        label.SetColor(color);
        label.SetAlignment(engine::Alignment::Center);
        // Labels sit on top of buttons and plates, so they are kept out of pointer hits and leave
        // the press to what lies below.
        label.SetRaycastTarget(engine::RaycastTarget::No);
        return label;
    }
    engine::Picture& Plate(engine::Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size, engine::Color color, float radius)
    {
        return theme::AddPlate(Rect(parent, name, at, size).GetNode(), pack.pictures, color, radius);
    }

    void BuildCarousel(engine::Node& card)
    {
        auto& area = Rect(card, "Carousel", {-220, 60}, {400, 280});
        // The grid is three pages wide, 1200 units, and the mask shows only the 400 that fall
        // inside the area.
        area.GetNode().Add<engine::RectMask>();
        // At 1 percent opacity the area has a picture of its own while the card's cream still
        // shows through.
        area.GetNode().Add<engine::Picture>().SetColor(theme::colors::White.WithAlpha(0.01f));
        // The grid's left edge is the page offset the carousel moves: 0 shows the first page.
        auto& grid = Rect(area.GetNode(), "Grid", {0, 0}, {1200, 280});
        grid.SetAnchors({0, 0.5f});
        grid.SetPivot({0, 0.5f});
        // One page a column: each column holds one cell.
        grid.GetNode().Add<engine::GridLayout>().columns = 1;
        grid.GetNode().Get<engine::GridLayout>()->cellSize = {400, 280};
        const engine::Color tints[] = {theme::colors::SkyTint, theme::colors::LeafTint, theme::colors::SunTint};
        const char* words[] = {"apple", "ball", "cat"};
        for (int i = 0; i < 3; ++i) {
            auto& page = Rect(grid.GetNode(), std::string("Page") + words[i], {0, 0}, {400, 280});
            // This local hides the typeface member of the same name; Text still uses the member.
            auto& face = Plate(page.GetNode(), "Face", {0, 0}, {370, 250}, tints[i], theme::radii::Plate);
            Text(face.GetNode(), words[i], theme::type::Title, theme::colors::Ink, {0, 0}, {340, 100});
        }
        // The row starts empty. The carousel gets it as dotsContainer and fills it through
        // dotTemplate, and the layout spaces the dots.
        auto& dots = Rect(card, "Dots", {-220, -105}, {200, 24});
        auto& row = dots.GetNode().Add<engine::HorizontalLayout>();
        row.spacing = 10;
        row.childAlignment = engine::Alignment::Center;
        PagedCarousel::Settings settings;
        settings.layoutType = PagedCarousel::LayoutType::Vertical;
        // Must equal the grid's cell width, or a page would come to rest off the area's edge. Page
        // 2, counted from 0, needs the grid at -800.
        settings.pageSize = 400;
        settings.dotsContainer = &dots.GetNode();
        settings.activeDotColor = theme::colors::Plum;
        settings.inactiveDotColor = theme::colors::PlumTint;
        settings.activeDotSize = {40, 18};
        settings.inactiveDotSize = {18, 18};
        settings.maxRotationAngle = 8;
        // The function keeps a pointer to this Gallery, so the Gallery must stay at its address
        // for as long as the carousel may create dots.
        settings.dotTemplate = [this](engine::Node& parent) -> engine::Picture& {
            return Plate(parent, "Dot", {0, 0}, {18, 18}, theme::colors::Track, 9);
        };
        // The carousel takes its time from the world's clock, not from the tween runner.
        carousel = &area.GetNode().Add<PagedCarousel>(world.clock, settings);
    }

    void BuildScroll(engine::Node& card)
    {
        auto& viewport = Rect(card, "Numbers", {230, 150}, {420, 110});
        viewport.GetNode().Add<engine::RectMask>();
        viewport.GetNode().Add<engine::Picture>().SetColor(theme::colors::PlumTint);
        auto& content = viewport.GetNode().AddChild("Content").Add<engine::RectTransform>();
        // Anchored to the left edge and stretched in height, the content has its first size value
        // as its full width.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        // The width matches the row exactly: twelve tiles of 64, eleven gaps of 6 and 3 of padding
        // at each end make 768 + 66 + 6 = 840, or 70 a tile. A change to tile, spacing or padding
        // must change it too.
        content.SetSizeDelta({70 * 12, 0});
        auto& row = content.GetNode().Add<engine::HorizontalLayout>();
        row.spacing = 6;
        // The end paddings are half a gap each, so the last and first tiles would also stand 6
        // apart if the row were repeated. Above and below, 13 leaves 110 - 26 = 84, the tile's
        // height.
        row.padding = {3, 3, 13, 13};
        for (int i = 1; i <= 12; ++i) {
            auto& tile = Plate(content.GetNode(), "N" + std::to_string(i), {0, 0}, {64, 84}, theme::colors::White, 20);
            Text(tile.GetNode(), std::to_string(i), theme::type::Heading, theme::colors::Plum, {0, 2}, {60, 60});
        }
        scroll = &viewport.GetNode().Add<InfinityScroll>(viewport, content);
        scroll->SetAxes(engine::ScrollAxes::Horizontal);
    }

    void BuildToggleAndSwitch(engine::Node& card)
    {
        auto& toggleRect = Rect(card, "Sound", {120, -20}, {110, 110});
        // A radius of half the 110 side makes the plate a disc, and as the button's target it is
        // what shows the press.
        auto& disc = theme::AddPlate(toggleRect.GetNode(), pack.pictures, theme::colors::SunTint, 55);
        auto& button = toggleRect.GetNode().Add<engine::Button>();
        button.SetTarget(&disc);
        auto& on = Rect(toggleRect.GetNode(), "On", {0, 0}, {60, 60}).GetNode();
        on.Add<engine::Picture>().SetSprite(pack.pictures.Load("art/ui/icon-speaker", 2));
        // The off state is the same icon at 35 percent opacity. On and off are separate nodes of
        // equal place and size, so the toggle can show one in place of the other.
        auto& off = Rect(toggleRect.GetNode(), "Off", {0, 0}, {60, 60}).GetNode();
        auto& muted = off.Add<engine::Picture>();
        muted.SetSprite(pack.pictures.Load("art/ui/icon-speaker", 2));
        muted.SetColor(theme::colors::White.WithAlpha(0.35f));
        toggle = &toggleRect.GetNode().Add<ToggleButton>(button, on, off, true);

        auto& track = Rect(card, "Music", {330, -20}, {150, 76});
        theme::AddPlate(track.GetNode(), pack.pictures, theme::colors::Track, 38);
        // The lit plate covers the track exactly and starts fully transparent, which matches a
        // switch that is off.
        auto& lit = Plate(track.GetNode(), "On", {0, 0}, {150, 76}, theme::colors::Leaf.WithAlpha(0), 38);
        auto& handle = Rect(track.GetNode(), "Handle", {-37, 0}, {62, 62});
        theme::AddPlate(handle.GetNode(), pack.pictures, theme::colors::White, 31);
        auto& flip = track.GetNode().Add<engine::Button>();
        // The handle rests at -37 when off and 37 when on. With a radius of 31 in a track 75 to
        // each side, that leaves 75 - 37 - 31 = 7 at the end, the same margin as above and below
        // it.
        sw = &track.GetNode().Add<Switch>(tweens, Switch::Parts{lit, handle, flip, {-37, 0}, {37, 0}});
    }

    void BuildCounter(engine::Node& card)
    {
        auto& badge = Plate(card, "Stars", {230, -170}, {420, 120}, theme::colors::SunTint, theme::radii::Plate);
        auto& star = Rect(badge.GetNode(), "Star", {-150, 0}, {84, 84}).GetNode().Add<engine::Picture>();
        star.SetSprite(pack.pictures.Load("art/ui/star", 2));
        // The same text twice: a soft shadow under the number.
        auto& shadow = Text(badge.GetNode(), "0", theme::type::Title, theme::colors::Sun, {34, 8}, {300, 70});
        auto& big = Text(badge.GetNode(), "0", theme::type::Title, theme::colors::Ink, {30, 12}, {300, 70});
        // Both labels go to one counter so that the shadow changes with the number while it
        // counts.
        counter = &badge.GetNode().Add<PText>(tweens, std::vector<engine::Label*>{&big, &shadow}, "0");
    }

    void Save(const std::string& name) { test_support::SaveShot(pack.codec, world.Shot(), name); }

    // The order of these members matters: the pictures need the world's display, the typeface
    // needs the fonts, and the subscription comes after the runner so that it ends before the
    // runner is destroyed.
    test_support::ShotWorld world;
    test_support::PackPictures pack{&world.display};
    platform::SdlFonts fonts;
    std::shared_ptr<engine::Typeface> face = std::make_shared<engine::Typeface>(fonts, std::string(MIBBLE_TEST_PACK) + "/fonts/Andika-Bold.ttf");
    engine::TweenRunner tweens;
    engine::Subscription ticking;
    PagedCarousel* carousel = nullptr;
    InfinityScroll* scroll = nullptr;
    ToggleButton* toggle = nullptr;
    Switch* sw = nullptr;
    PText* counter = nullptr;
};

TEST(WidgetScreenshot, EveryWidgetAtRestAndMidWay)
{
    // The three sizes have different shapes, 16:9, 4:3 and 20:9, and each gets a fresh Gallery so
    // that no widget state carries over.
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}}) {
        Gallery gallery(size);
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        gallery.Save("widgets-" + tag);
        // The patch tested below lies near the middle of the card, in the gap between the
        // carousel, whose right edge is at -220 + 200 = -20, and the sound button, which starts at
        // 120 - 55 = 65. A carousel that was misplaced or not clipped would cover the cream there.
        auto rest = gallery.world.Shot();
        // The carousel's first page is sky-tinted; the card is cream around it.
        EXPECT_GT(test_support::Share(rest, {size.width / 2 - 10, size.height / 2 + 20, 20, 10}, theme::colors::Cream), 0.8f) << tag;

        // All five changes start before the next run, so a single shot catches every widget on its
        // way.
        gallery.carousel->MoveToNextPage();
        gallery.sw->SetStatus(true, true);
        gallery.toggle->SetState(false);
        gallery.counter->SetTextAsCounter(0, 1250, 1);
        // N7 is looked up by the name BuildScroll gave it, and the result is dereferenced at once,
        // so renaming a node on this path breaks the test.
        gallery.scroll->SnapTo(*gallery.world.Root().Find("Card/Numbers/Content/N7")->Get<engine::RectTransform>(), true);
        gallery.world.Run(6);
        gallery.Save("widgets-moving-" + tag);
        // Long enough for the one-second count to finish; the text then shows the exact end value
        // with a thousands separator.
        gallery.world.Run(80);
        gallery.Save("widgets-moved-" + tag);
        EXPECT_EQ(gallery.counter->Text(), "1,250");
    }
}

} // namespace
