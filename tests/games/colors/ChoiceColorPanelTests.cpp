/*
 * Plays the colour question as a child would, with taps at screen positions, and checks which
 * answers count, what is heard and where the panel stands. PanelWorld builds the panel in a test
 * scene, feeds frame time to the tweens and counts the right answers reported. Each test calls
 * Init with the colours and the right one, then waits 0.6 seconds for the panel to slide in before
 * it taps. Falls and slides take time as well, so the waits between taps decide whether a tap is
 * taken or dropped.
 */
#include "UiFixture.h"
#include "minigame/MiniGameFakes.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "games/colors/panel/ChoiceColorButton.h"
#include "games/colors/panel/ChoiceColorPanel.h"
#include "games/colors/panel/ColorAnswers.h"

#include <gtest/gtest.h>

namespace mibble::games::colors {
namespace {

using engine::Color;

// Hands out a live source per sound, and notes which were asked for and given back.
class CountingAudio final : public services::audio::IAudioService {
public:
    services::audio::SourceHandle GetSource(const std::string& id) override
    {
        asked.push_back(id);
        return {};
    }
    // Counts the calls and does not look at the handle, so one release per sound asked for is what
    // a test should see.
    void ReleaseSource(services::audio::SourceHandle) override { ++released; }
    engine::Task<> PlayAudio(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    void PauseAudio(services::audio::SourceHandle) override {}
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    bool CheckForAudioFinish(services::audio::SourceHandle, services::audio::IgnorePause, services::audio::AdditionalCondition) override { return true; }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }

    std::vector<std::string> asked;
    int released = 0;
};

const Color Red = Color::Hex(0xE53935), Green = Color::Hex(0x43A047), Blue = Color::Hex(0x1E88E5);

// Outlive the scene, as the app's services do.
struct PanelServices {
    minigame::testing::PauseSwitch pause;
    CountingAudio audio;
    engine::TweenRunner tweens;
};

// The order of the bases matters: PanelServices is built before the scene and destroyed after it,
// so the panel and buttons never hold a reference to a service that is already gone.
class PanelWorld : public PanelServices, public engine::testing::UiWorld {
public:
    explicit PanelWorld(engine::Size screen = {1280, 720})
    {
        // Set before the panel is built, because the panel gets the display as one of its services
        // and chooses its narrow or wide measures by the screen's shape.
        display.size = screen;
        // The tweens have no clock of their own; each engine frame passes its time on to them
        // here. Without this no slide or fall would move.
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        auto& rect = Root().AddChild("ChoiceColorPanel").Add<engine::RectTransform>();
        // Anchored to the middle of the bottom edge, so PanelY measures height from there and a
        // hidden panel has a smaller y than a shown one.
        rect.SetAnchors({0.5f, 0});
        rect.SetSizeDelta({900, 150});
        // The panel calls this function whenever it needs another button. The picture is added
        // first because ChoiceColorButton takes it by reference, and the button starts out 150
        // units square.
        panel = &rect.GetNode().Add<ChoiceColorPanel>(ChoiceColorPanel::Services{pause, audio, tweens, display}, rect,
                                                      [this](engine::Node& parent, Color color) -> ChoiceColorButton& {
                                                          auto& button = AddRect(parent, "ChoiceColorButton", {0, 0}, {150, 150});
                                                          auto& picture = button.GetNode().Add<engine::Picture>();
                                                          button.GetNode().Add<engine::Button>();
                                                          return button.GetNode().Add<ChoiceColorButton>(tweens, pause, picture, color);
                                                      });
        rights = panel->OnButtonClick([this] { ++rightTaps; });
        Frame();
    }
    // Adding a half rounds to the nearest frame; a plain cast would lose one whenever the product
    // falls just under a whole number.
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
    float PanelY() { return panel->GetNode().Get<engine::RectTransform>()->AnchoredPosition().y; }
    void TapButton(Color color)
    {
        // Taps where the button stands on screen at this moment, so the tap takes the same way
        // through the input system as a finger and can miss a button that has moved or is hidden.
        for (auto* button : panel->Buttons())
            if (SameColor(button->ColorButton(), color)) {
                auto rect = OnScreen(*button->GetNode().Get<engine::RectTransform>());
                Tap(rect.x + rect.width / 2.f, rect.y + rect.height / 2.f);
                return;
            }
        FAIL() << "no button of that colour";
    }
    // Gives null if no button has the colour. The tests use the result unchecked, so ask only for
    // colours of the current question.
    ChoiceColorButton* ButtonOf(Color color)
    {
        for (auto* button : panel->Buttons())
            if (SameColor(button->ColorButton(), color))
                return button;
        return nullptr;
    }

    // These subscriptions call back into this object. As members they are destroyed before the
    // bases, so they end while the engine and the tweens still exist.
    engine::Subscription tick;
    ChoiceColorPanel* panel = nullptr;
    engine::Subscription rights;
    int rightTaps = 0;
};

TEST(ChoiceColorPanel, AWrongColourFallsWithItsSoundAndTheRightOneIsReportedOnceAndSlidesThePanelAway)
{
    PanelWorld world;
    world.panel->Init({Red, Green, Blue}, Blue);
    // 1280/720 is 1.777..., just under the limit, so the narrow distance applies. Right after Init
    // the panel is still at its hidden place.
    EXPECT_FLOAT_EQ(world.PanelY(), ChoiceColorPanel::kShownY - ChoiceColorPanel::kNarrowMove) << "16:9 counts as narrower than 1.78";
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(world.PanelY(), ChoiceColorPanel::kShownY);
    EXPECT_EQ(world.ButtonOf(Red)->GetNode().Get<engine::RectTransform>()->SizeDelta().x, ChoiceColorButton::kNarrowSize);

    // The two taps follow each other without a wait, so the one on the right colour arrives while
    // the red button is still falling.
    world.TapButton(Red);
    world.TapButton(Blue);
    EXPECT_EQ(world.rightTaps, 0) << "a tap during the fall is dropped";
    EXPECT_EQ(world.audio.asked, std::vector<std::string>{ChoiceColorPanel::ChoiceColorWrongChoice});
    world.Seconds(0.6);
    EXPECT_TRUE(world.ButtonOf(Red)->IsHidden());
    EXPECT_FALSE(world.ButtonOf(Red)->GetNode().ActiveSelf());
    EXPECT_EQ(world.audio.released, 1);

    // Only the first of these three counts: once the right answer is given, neither a repeat nor a
    // wrong colour is taken.
    world.TapButton(Blue);
    world.TapButton(Blue);
    world.TapButton(Green);
    EXPECT_EQ(world.rightTaps, 1);
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(world.PanelY(), ChoiceColorPanel::kShownY - ChoiceColorPanel::kNarrowMove);
    EXPECT_EQ(world.audio.asked.size(), 1u) << "no wrong sound for taps while the panel leaves";
}

TEST(ChoiceColorPanel, APalmOnTwoAnswersAtOnceIsAnsweredOnce)
{
    PanelWorld world;
    world.panel->Init({Red, Green, Blue}, Blue);
    world.Seconds(0.6);
    auto centre = [&world](Color color) {
        auto rect = world.OnScreen(*world.ButtonOf(color)->GetNode().Get<engine::RectTransform>());
        return glm::vec2(rect.x + rect.width / 2.f, rect.y + rect.height / 2.f);
    };
    // Both centres are worked out before the first press, while the panel is at rest, so neither
    // depends on what the presses set off.
    auto right = centre(Blue), wrong = centre(Red);
    // Two pointers are down together, and the right one is lifted first, so its click is the first
    // to reach the panel.
    world.Down(right.x, right.y, 0);
    world.Down(wrong.x, wrong.y, 1);
    world.Up(right.x, right.y, 0);
    world.Up(wrong.x, wrong.y, 1);
    world.Seconds(0.6);
    EXPECT_EQ(world.rightTaps, 1);
    EXPECT_TRUE(world.audio.asked.empty()) << "the wrong one came while the right one was being answered";
    EXPECT_FALSE(world.ButtonOf(Red)->IsHidden());
}

TEST(ChoiceColorPanel, EachQuestionGetsOneButtonPerColourAndTheFallenOnesComeBack)
{
    PanelWorld world;
    world.panel->Init({Red, Green, Blue}, Blue);
    world.Seconds(0.6);
    world.TapButton(Green);
    world.Seconds(0.6);
    world.TapButton(Blue);
    world.Seconds(0.6);

    // Green fell in the first question and Blue was its answer. Now there are fewer colours, and
    // Blue has to be back as an ordinary choice.
    world.panel->Init({Red, Blue}, Red);
    world.Seconds(0.6);
    ASSERT_EQ(world.panel->Buttons().size(), 2u);
    for (auto* button : world.panel->Buttons())
        EXPECT_TRUE(button->GetNode().ActiveSelf() && !button->IsHidden());
    world.TapButton(Red);
    // The counter runs on across questions: one for Blue before, one for Red now.
    EXPECT_EQ(world.rightTaps, 2);
    world.Seconds(0.6);

    world.panel->Init({Green, Red, Blue}, Green);
    world.Seconds(0.6);
    EXPECT_EQ(world.panel->Buttons().size(), 3u);
    auto* first = world.panel->Buttons().front()->GetNode().Get<engine::RectTransform>();
    auto* last = world.panel->Buttons().back()->GetNode().Get<engine::RectTransform>();
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x, -last->AnchoredPosition().x) << "the row is centred";
}

TEST(ChoiceColorPanel, WideScreensSlideFurtherWithLargerButtonsAndAPauseHoldsTheSlide)
{
    PanelWorld world({1600, 720});
    // Read before Init, so the distance checked at the end is the whole way from the hidden to the
    // shown place. 1600/720 is about 2.22, which counts as wide.
    float hidden = world.PanelY();
    world.panel->Init({Red, Green, Blue}, Blue);
    world.Seconds(0.2);
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    // After 0.2 seconds the slide is under way. A full second passes during the pause, longer than
    // the slide needs, so a panel that went on moving would be noticed.
    float held = world.PanelY();
    world.Seconds(1);
    EXPECT_FLOAT_EQ(world.PanelY(), held);
    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(world.PanelY() - hidden, ChoiceColorPanel::kWideMove);
    // The size the factory in PanelWorld gave the button, where a narrow screen would have set
    // kNarrowSize.
    EXPECT_EQ(world.ButtonOf(Red)->GetNode().Get<engine::RectTransform>()->SizeDelta().x, 150);
}

} // namespace
} // namespace mibble::games::colors
