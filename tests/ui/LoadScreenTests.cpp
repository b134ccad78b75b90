/*
 * Checks the loading screen through the signals it listens to. The fixture builds the screen, its
 * bar and its status label by hand, and the tests fire progress or state on the bus and step
 * frames to let time pass. Progress only sets a target that the shown value approaches over
 * frames, while state changes the text either at once or after a wait.
 */
#include "../engine/UiFixture.h"

#include "ui/screens/loading/LoadScreen.h"
#include "ui/screens/loading/SoftProgressBar.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace mibble::ui {
namespace {

using namespace engine;

class LoadScreenTest : public ::testing::Test, public testing::UiWorld {
protected:
    LoadScreenTest()
    {
        Node& root = Root().AddChild("LoadScreen");
        screen = &root.Add<LoadScreen>(bus);
        auto& track = AddRect(root, "Progress", {0, 0}, {400, 20});
        auto& fill = track.GetNode().AddChild("Fill").Add<RectTransform>();
        // Anchored to the track's left edge and stretched over its height, the fill has
        // SizeDelta().x as its real width: 20 when empty, the track's height, and 200 of 400 at
        // half.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.SetPivot({0, 0.5f});
        bar = &track.GetNode().Add<SoftProgressBar>(track, fill);
        this->fill = &fill;
        status = &AddRect(root, "Status", {0, -60}, {400, 60}).GetNode().Add<Label>(face);
        screen->Construct({*bar, *status, nullptr});
        Frame();
    }
    void Progress(float p) { bus.Fire(AppLoadingProgressSignal{p}); }
    void State(AppLoadingState s) { bus.Fire(AppLoadingStateSignal{s}); }
    void Seconds(double s) { Frame(int(s / kFrame + 0.5)); }

    SignalBus bus;
    LoadScreen* screen = nullptr;
    SoftProgressBar* bar = nullptr;
    RectTransform* fill = nullptr;
    Label* status = nullptr;
};

TEST_F(LoadScreenTest, TheBarGlidesToStartUpsProgressAndNeverBack)
{
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 20) << "an empty bar is a round dot";
    Progress(0.5f);
    Frame();
    EXPECT_GT(bar->Shown(), 0);
    EXPECT_LT(bar->Shown(), 0.5f);
    Seconds(2);
    EXPECT_FLOAT_EQ(bar->Shown(), 0.5f);
    EXPECT_FLOAT_EQ(fill->SizeDelta().x, 200);
    Progress(0.3f);
    // Progress beyond the range is held to a full bar, so 7 gives a target of 1.
    Progress(7);
    EXPECT_FLOAT_EQ(bar->Target(), 1);
}

TEST_F(LoadScreenTest, SaysSoOnlyWhenTheWaitForAConnectionLasts)
{
    EXPECT_EQ(status->Text(), LoadScreen::kPreparingText);
    State(AppLoadingState::WaitingForConnection);
    // One second short of the patience limit the text must not have changed; 1.1 more seconds
    // cross it.
    Seconds(LoadScreen::kPatienceSeconds - 1);
    EXPECT_EQ(status->Text(), LoadScreen::kPreparingText);
    Seconds(1.1);
    EXPECT_EQ(status->Text(), LoadScreen::kWaitingText);
    State(AppLoadingState::Working);
    EXPECT_EQ(status->Text(), LoadScreen::kPreparingText);
}

TEST_F(LoadScreenTest, AFailureIsToldAtOnceAndStays)
{
    State(AppLoadingState::WaitingForConnection);
    State(AppLoadingState::Failed);
    EXPECT_EQ(status->Text(), LoadScreen::kFailedText);
    // A failure is final: neither a later Working state nor the passing of time replaces its text.
    State(AppLoadingState::Working);
    Seconds(LoadScreen::kPatienceSeconds + 1);
    EXPECT_EQ(status->Text(), LoadScreen::kFailedText);
}

TEST_F(LoadScreenTest, StopsListeningWhenDestroyed)
{
    screen->GetNode().Destroy();
    Frame();
    EXPECT_EQ(bus.SubscriberCount<AppLoadingProgressSignal>(), 0u);
    Progress(0.5f);
}

} // namespace
} // namespace mibble::ui
