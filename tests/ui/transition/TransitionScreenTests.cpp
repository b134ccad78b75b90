/*
 * Plays the loading screen against the clock and checks its text, pictures, action and hiding. The
 * fixture installs a navigator with two templates, the transition screen and a plain cover, and
 * then the displayer on the same container. Tests either go through the displayer, which can reuse
 * a screen already up, or push a screen directly to get a new one. Times are counted from `start`,
 * so successive Until calls name points on one timeline, not lengths of waiting.
 */
#include "UiFixture.h"
#include "engine/di/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/transition/MiniGamesTransitionScreeDisplayer.h"
#include "ui/transition/TransitionInstaller.h"

#include <gtest/gtest.h>

using namespace mibble;
using ui::transition::HideOnComplete;
using ui::transition::MiniGamesTransitionScreen;

namespace {

// Has no behaviour; it is there to lie on top of a transition screen.
struct Cover : navigation::StackScreen {};

class TransitionTest : public ::testing::Test, public engine::testing::UiWorld {
protected:
    TransitionTest()
    {
        area.Add<engine::RectTransform>().Stretch();
        // Runs at each push, since the template is not poolable. It reads `contentHeight` at that
        // moment, so a test can change the height between pushes. The content starts inactive, and
        // a loading screen has to turn it on.
        auto build = [this](engine::Node& parent, engine::Container&) -> MiniGamesTransitionScreen& {
            engine::Node& root = parent.AddChild("Transition");
            root.Add<engine::RectTransform>().Stretch();
            auto& content = AddRect(root, "Content", {0, 0}, {400, contentHeight});
            content.GetNode().SetActive(false);
            auto& image = content.GetNode().Add<engine::Picture>();
            auto& label = AddRect(content.GetNode(), "Label", {0, 0}, {300, 60}).GetNode().Add<engine::Label>(face);
            return root.Add<MiniGamesTransitionScreen>(engine, MiniGamesTransitionScreen::Parts{&label, &content, &image, first, second});
        };
        navigation::InstallStackNavigator(
            container, navigation::kTransitionNavigator, area,
            {navigation::MakeScreenTemplate<MiniGamesTransitionScreen>("Transition", navigation::Poolable::No, build),
             navigation::MakeScreenTemplate<Cover>("Cover", navigation::Poolable::No, [](engine::Node& parent, engine::Container&) -> Cover& {
                 return parent.AddChild("Cover").Add<Cover>();
             })});
        ui::transition::InstallTransitionScreenDisplayer(container);
    }

    navigation::StackNavigator& Navigator() { return container.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator); }
    ui::transition::MiniGamesTransitionScreeDisplayer& Displayer()
    {
        return container.Resolve<ui::transition::MiniGamesTransitionScreeDisplayer>();
    }
    std::string Text(const MiniGamesTransitionScreen& screen) { return screen.GetLabel()->Text(); }
    const engine::Sprite* Shown(const MiniGamesTransitionScreen& screen)
    {
        return screen.GetNode().Find("Content")->Get<engine::Picture>()->GetSprite().get();
    }
    // Runs frames until the clock reaches `seconds` since the test began.
    void Until(double seconds)
    {
        // The small tolerance stops rounding in the summed frame times from adding a frame. The
        // clock can end up to a frame past the mark, and a mark already passed runs nothing.
        while (engine.Tasks().Now() < start + seconds - 1e-9)
            Frame();
    }

    float contentHeight = 300;
    engine::SpriteRef first = std::make_shared<engine::Sprite>(engine::Sprite{"first"});
    engine::SpriteRef second = std::make_shared<engine::Sprite>(engine::Sprite{"second"});
    engine::Node& area = Root().AddChild("Area");
    engine::Container container;
    // Read once, when the fixture is built; a test can set it again to restart its timeline.
    double start = engine.Tasks().Now();
};

TEST_F(TransitionTest, DotsComeOnTimeThenTheActionRunsAndTheScreenHides)
{
    int actions = 0;
    Displayer().TryShowTransitScreen(1.0f, [&] { ++actions; }, HideOnComplete::Yes);
    auto* screen = dynamic_cast<MiniGamesTransitionScreen*>(Navigator().Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Shown(*screen)->name, "first");
    // The content stays hidden until a frame has run, so nothing shows in the frame of the push
    // itself.
    EXPECT_FALSE(screen->GetNode().Find("Content")->ActiveSelf());
    Frame();
    EXPECT_TRUE(screen->GetNode().Find("Content")->ActiveSelf());
    EXPECT_EQ(Text(*screen), "Loading");
    // The marks lie just after the steps of a one-second load: dots near 0.33, 0.67 and 1.0, and
    // the second picture at the half.
    Until(0.36);
    EXPECT_EQ(Text(*screen), "Loading.");
    EXPECT_EQ(Shown(*screen)->name, "first");
    Until(0.53);
    EXPECT_EQ(Shown(*screen)->name, "second");
    Until(0.72);
    EXPECT_EQ(Text(*screen), "Loading..");
    // At the full second the action is still waiting; it has run by 1.07, together with the third
    // dot.
    Until(1.0);
    EXPECT_EQ(actions, 0);
    Until(1.07);
    EXPECT_EQ(Text(*screen), "Loading...");
    EXPECT_EQ(actions, 1);
    // Hiding comes a while after the action, between 0.25 and 0.35 seconds past the end of the
    // load.
    Until(1.25);
    EXPECT_EQ(Navigator().Current(), screen);
    Until(1.35);
    EXPECT_EQ(Navigator().Current(), nullptr);
    EXPECT_EQ(actions, 1);
}

TEST_F(TransitionTest, WaitsWhileTheAppIsAwayAndASecondShowReusesTheScreen)
{
    int actions = 0;
    // A 0.75-second load puts the dots near 0.25, 0.5 and 0.75, so the mark at 0.3 falls just
    // after the first.
    Displayer().TryShowTransitScreen(0.75f, [&] { ++actions; }, HideOnComplete::No);
    auto* screen = dynamic_cast<MiniGamesTransitionScreen*>(Navigator().Current());
    Until(0.3);
    EXPECT_EQ(Text(*screen), "Loading.");
    Send(engine::MinimizeEvent{true});
    // The step already under way still finishes and gives the second dot; after that the load
    // holds for as long as the app is minimized.
    Until(3);
    EXPECT_EQ(Text(*screen), "Loading..");
    EXPECT_EQ(actions, 0);
    Send(engine::MinimizeEvent{false});
    // Back from minimized but without focus still counts as away, so the action must not run until
    // focus returns as well.
    Send(engine::FocusEvent{false});
    Until(4);
    EXPECT_EQ(actions, 0);
    Send(engine::FocusEvent{true});
    Until(4.6);
    EXPECT_EQ(Text(*screen), "Loading...");
    EXPECT_EQ(actions, 1);
    // Not hidden: the loaded scene hides it, and a new show runs on the same screen.
    Displayer().TryShowTransitScreen(0.75f, {}, HideOnComplete::Yes);
    EXPECT_EQ(Navigator().Current(), screen);
    EXPECT_EQ(Navigator().StackSize(), 1u);
    // 4.6 + 0.75 = 5.35 for the load, and 0.45 seconds more for the hide.
    Until(5.8);
    EXPECT_EQ(Navigator().Current(), nullptr);
}

TEST_F(TransitionTest, AnEarlyHideWaitsForTheAppAndTheLateFrameFindsTheScreenGone)
{
    Send(engine::MinimizeEvent{true});
    // The timeline starts again here, so the marks below count from the moment the app went away.
    start = engine.Tasks().Now();
    auto& screen = Navigator().Push<MiniGamesTransitionScreen>();
    screen.StartLoading(1, {}, HideOnComplete::No);
    // Even a hide with no delay waits while the app is minimized, and goes through in the first
    // frame after it returns.
    screen.Hide(0);
    Until(0.3);
    EXPECT_EQ(Navigator().Current(), &screen);
    Send(engine::MinimizeEvent{false});
    Frame();
    EXPECT_EQ(Navigator().Current(), nullptr);
    // Runs past the end of the one-second load, whose remaining steps now find no screen. There is
    // nothing to compare: the test passes if they do no harm. `screen` must not be used from here
    // on.
    Until(1.5);
}

TEST_F(TransitionTest, AHideTakesAwayOnlyItsOwnScreenOnceWhatCameOverItHasGone)
{
    auto& screen = Navigator().Push<MiniGamesTransitionScreen>();
    screen.Hide(100);
    auto& cover = Navigator().Push<Cover>();
    // By now the hide is due, but its screen is not on top. It must neither pop the cover nor be
    // forgotten.
    Until(0.5);
    EXPECT_EQ(Navigator().Current(), &cover);
    EXPECT_EQ(Navigator().StackSize(), 2u);
    // Takes away the cover alone; the waiting hide then removes its own screen in the next frame.
    Navigator().Pop();
    Frame();
    EXPECT_EQ(Navigator().StackSize(), 0u);
}

TEST_F(TransitionTest, ALoadPushedOverOneStillHidingLeavesNoVeilBehind)
{
    auto& leaving = Navigator().Push<MiniGamesTransitionScreen>();
    leaving.StartLoading(0.3, {}, HideOnComplete::Yes);
    // Its action has run; its hide is still to come.
    Until(0.4);
    ASSERT_EQ(Navigator().Current(), &leaving);
    // Pushed directly, because the displayer could reuse the leaving screen. Two hides are then
    // pending on one stack, and both screens have to go, whichever is due first.
    Navigator().Push<MiniGamesTransitionScreen>().StartLoading(0.3, {}, HideOnComplete::Yes);
    Until(2);
    EXPECT_EQ(Navigator().Current(), nullptr);
}

TEST_F(TransitionTest, ContentTallerThanTheScreenShrinksToItsHeight)
{
    for (float height : {1080.0f, 500.0f}) {
        // Set before the push, because the content is built with this height.
        contentHeight = height;
        auto& screen = Navigator().Push<MiniGamesTransitionScreen>();
        Frame();
        screen.FixScale();
        // The second call must change nothing. If it measured the content as already shrunk to
        // 720, it would find that it fits and set the scale back to 1.
        screen.FixScale();
        // 1080 shrinks to 720 / 1080, about 0.667; 500 already fits and keeps its size, not being
        // stretched to fill.
        float expected = height > 720 ? 720 / height : 1;
        EXPECT_FLOAT_EQ(screen.GetNode().Find("Content")->LocalScale().y, expected) << height;
        Navigator().Pop();
        Frame();
    }
    // 333.33 rounds up to 334, so a wait is not cut short; an exact 250 stays as it is.
    EXPECT_EQ(MiniGamesTransitionScreen::ConvertToMilliseconds(1.0 / 3), 334);
    EXPECT_EQ(MiniGamesTransitionScreen::ConvertToMilliseconds(0.25), 250);
}

} // namespace
