/*
 * Drives the pause overlay in a running engine: a test asks the provider for the home screen, taps
 * buttons where they stand on the canvas, and reads the results from the navigators, the pause
 * manager and the signal bus. The overlays share the fixture's engine and canvas, and gtest builds
 * a new fixture for each test, so no state passes between tests. Frames are run after a request
 * before its effect is checked, and about thirty are given before a tap on a screen that has just
 * come.
 */
#include "PauseWorld.h"
#include "engine/ui/Button.h"
#include "minigame/pause/HomeScreen.h"
#include "minigame/pause/HomeScreenProvider.h"
#include "minigame/pause/PauseScreenWrappers.h"
#include "services/pause/PauseOverSignal.h"

#include <gtest/gtest.h>

using namespace mibble;
using minigame::pause::HomeScreen;

namespace {

class PauseScreensTest : public ::testing::Test, public engine::testing::UiWorld {
protected:
    // Taps the centre of a named button as a finger would.
    void TapButton(const char* path)
    {
        // The tap point comes from the node's rectangle, so the layout has to be current before it
        // is read.
        canvas->Layout();
        engine::Node* node = Root().Find(path);
        // A fatal assertion returns from this helper alone; the calling test goes on to its next
        // line.
        ASSERT_NE(node, nullptr) << path;
        auto box = OnScreen(*node->Get<engine::RectTransform>());
        Tap(float(box.x + box.width / 2), float(box.y + box.height / 2));
    }
    // Null unless the home screen is on top, so also null while the pause screen covers it or the
    // stack is empty.
    HomeScreen* Home()
    {
        auto* wrapper = dynamic_cast<minigame::pause::HomeScreenWrapper*>(overlays.Home().Current());
        return wrapper ? wrapper->ScreenInstance() : nullptr;
    }

    // Declared before the overlays because they are built from its pictures; members are
    // constructed in order of declaration.
    test_support::PackPictures pack{&display};
    minigame::testing::Overlays overlays{engine, Root(), pack.pictures, face};
};

TEST_F(PauseScreensTest, TheHomeButtonIsLargeAndHighInTheTopLeftCorner)
{
    overlays.Provider().ShowHomeScreen();
    Frame(30);
    auto box = OnScreen(*Root().Find("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton")->Get<engine::RectTransform>());
    EXPECT_GE(box.width, 96);
    EXPECT_GE(box.height, 96);
    EXPECT_LT(box.x, 60);
    EXPECT_LT(box.y, 60);
    // The whole button ends above y = 360, the middle of a canvas 720 high.
    EXPECT_LT(box.y + box.height, 720 / 2);
}

TEST_F(PauseScreensTest, ContinueClosesOnlyThePauseScreenAndClearsOnlyItsReason)
{
    overlays.Provider().ShowHomeScreen();
    Frame(30);
    TapButton("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton");
    Frame();
    ASSERT_NE(dynamic_cast<minigame::pause::PauseScreenWrapper*>(overlays.Home().Current()), nullptr);
    EXPECT_TRUE(overlays.pause().IsPaused());
    // The home screen stays in the stack under the pause screen; just its Stroke node is switched
    // off, and with it the button.
    EXPECT_FALSE(Root().Find("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke")->ActiveSelf());
    // The home button is hidden now; a second pause screen cannot come.
    EXPECT_EQ(overlays.Home().StackSize(), 2u);

    // A second reason to pause joins the one set by the home button. Continue may lift its own
    // reason alone, so IsPaused stays true until the focus reason is cleared below.
    overlays.pause().SetPause(true, services::pause::PauseCallType::ByApplicationFocus);
    Frame(30);
    TapButton("Home/PauseScreenWrapper/PauseScreen/Buttons/ContinueButton");
    Frame();
    EXPECT_EQ(overlays.Home().StackSize(), 1u);
    ASSERT_NE(Home(), nullptr);
    EXPECT_FALSE(Home()->IsShowingPause());
    EXPECT_TRUE(Root().Find("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke")->ActiveSelf());
    // Still out of focus: the app stays paused.
    EXPECT_TRUE(overlays.pause().IsPaused());
    overlays.pause().SetPause(false, services::pause::PauseCallType::ByApplicationFocus);
    EXPECT_FALSE(overlays.pause().IsPaused());
}

TEST_F(PauseScreensTest, BackToTheMenuSignalsFirstAndUnpausesOnlyOnceTheMenuIsEntered)
{
    std::vector<std::string> journal;
    // The entry records whether a transition was already up when the signal came, so a plain
    // "over" proves that the signal went out first.
    auto over = overlays.bus.Subscribe<services::pause::PauseOverSignal>([&](const auto&) {
        journal.push_back(overlays.Transitions().Current() ? "over after transition" : "over");
    });
    overlays.Provider().ShowHomeScreen();
    Frame(30);
    TapButton("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton");
    Frame(30);
    TapButton("Home/PauseScreenWrapper/PauseScreen/Buttons/MenuButton");
    EXPECT_EQ(journal, std::vector<std::string>{"over"});
    EXPECT_NE(overlays.Transitions().Current(), nullptr);
    EXPECT_EQ(overlays.Home().StackSize(), 1u);
    EXPECT_TRUE(overlays.pause().IsPaused());
    // The menu is not yet entered after 50 frames but is by 70. The single true in menuStates
    // shows that the app was still paused inside that call, so the unpausing comes after it.
    Frame(50);
    EXPECT_TRUE(overlays.menuStates.empty());
    Frame(20);
    EXPECT_EQ(overlays.menuStates, std::vector<bool>{true});
    EXPECT_FALSE(overlays.pause().IsPaused());
    // The game goes away and takes the overlay with it.
    overlays.Provider().HideHomeScreen();
    Frame();
    EXPECT_EQ(overlays.Home().Current(), nullptr);
    // Hiding again with an empty stack has to pass without harm.
    overlays.Provider().HideHomeScreen();
}

TEST_F(PauseScreensTest, AButtonRequestBeforeTheOverlayIsUpIsAppliedWhenItComes)
{
    // No home screen exists yet, and three frames go by before one is asked for, so the provider
    // has to keep the request.
    overlays.Provider().SetPauseButtonStatus(false);
    Frame(3);
    overlays.Provider().ShowHomeScreen();
    Frame(3);
    auto* button = Root().Find("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton")->Get<engine::Button>();
    EXPECT_FALSE(button->IsInteractable());
    Frame(30);
    // A tap on the disabled button opens nothing: the stack stays at the home screen alone.
    TapButton("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton");
    Frame();
    EXPECT_EQ(overlays.Home().StackSize(), 1u);
    overlays.Provider().SetPauseButtonStatus(true);
    Frame();
    EXPECT_TRUE(button->IsInteractable());
}

} // namespace
