/*
 * Checks the debug console and the animation tester, partly through their state and partly through
 * rendered pictures and injected pointer events. ConsoleWorld brings up a console with remote
 * configuration already ready and true, and its Tap plays a whole press through drawn frames. The
 * skip options go from the console through a shared registry to whichever onboarding debugger is
 * alive. The AnimationTester tests work on a plain layer without GameDebugger.
 */
#include "app/debug/AnimationTester.h"
#include "app/debug/GameDebugger.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "services/ServiceFakes.h"
#include "services/debug/GameOnBoardingDebugger.h"
#include "support/PackPictures.h"
#include "support/ShotWorld.h"

#include <gtest/gtest.h>

using namespace mibble;
using app::debug::AnimationTester;
using app::debug::GameDebugger;

namespace {

const std::filesystem::path kFont = std::filesystem::path(MIBBLE_TEST_PACK) / "fonts" / "Andika-Bold.ttf";

TEST(GameDebugger, StartsTheConsoleOnlyWhenRemoteConfigurationSaysTrueAndIsReady)
{
    struct Case {
        std::optional<std::string> value;
        bool starts;
    };
    // Only the exact text "true" starts the console; a missing key, "false" and other text do not.
    for (const Case& c : {Case{std::nullopt, false}, Case{"false", false}, Case{"yes please", false}, Case{"true", true}}) {
        fixtures::RunningEngine world;
        fixtures::FakeRemoteConfig remote;
        if (c.value)
            remote.values[GameDebugger::Key] = *c.value;
        services::debug::OnBoardingDebugRegistry registry;
        int asked = 0;
        GameDebugger debugger(remote, registry, [&asked] {
            // Counts the request and gives back no layer, so the decision is tested without
            // drawing a console.
            ++asked;
            return std::unique_ptr<app::debug::ImGuiLayer>();
        });
        debugger.Initialize();
        // A step with the value already present but readiness still pending, to show that the
        // debugger waits for readiness and not just for the value.
        world.Step(1);
        EXPECT_EQ(asked, 0) << "not before remote configuration is ready";
        remote.ready.SetResult();
        // Lets the code waiting on readiness run on; the request is expected within this one step.
        world.Step(1);
        EXPECT_EQ(asked, c.starts ? 1 : 0) << c.value.value_or("absent");
    }
}

// One object plays both skippers, which is why it is passed twice to the onboarding debugger
// below.
struct Skips : services::debug::IQuizSkipper, services::debug::IQuestionnaireSkipper {
    void SkipQuiz() override { ++quiz; }
    void SkipOnBoardingScreen() override { ++screens; }
    int quiz = 0, screens = 0;
};

struct ConsoleWorld {
    explicit ConsoleWorld(engine::Size size = {1280, 720}) : world(size)
    {
        // The value and readiness are in place before Initialize, so two frames are enough for the
        // console to come up.
        remote.values[GameDebugger::Key] = "true";
        remote.ready.SetResult();
        debugger.Initialize();
        world.Run(2);
    }
    void Tap(float x, float y)
    {
        // ImGui works out what the pointer is over from frames it has drawn, so a frame follows
        // the move, the press and the release. Sent together, they could be missed or taken for
        // something other than a tap.
        world.engine.Inject(engine::PointerEvent{-1, engine::PointerPhase::Move, x, y});
        world.Shot();
        world.engine.Inject(engine::PointerEvent{-1, engine::PointerPhase::Down, x, y});
        world.Run(1);
        world.Shot();
        world.engine.Inject(engine::PointerEvent{-1, engine::PointerPhase::Up, x, y});
        world.Run(1);
        world.Shot();
    }
    // The debugger is declared last since it is given the remote configuration and the registry,
    // and its factory uses world through this. It is therefore also destroyed first.
    test_support::ShotWorld world;
    fixtures::FakeRemoteConfig remote;
    services::debug::OnBoardingDebugRegistry registry;
    GameDebugger debugger{remote, registry,
                          [this] { return std::make_unique<app::debug::ImGuiLayer>(world.engine, world.display, kFont); }};
};

TEST(GameDebugger, TheSkipsReachOnlyALivingOnboardingDebugger)
{
    ConsoleWorld console;
    ASSERT_NE(console.debugger.Console(), nullptr);
    auto& options = *console.debugger.Console();
    Skips skips;
    engine::SignalBus bus;
    // The option is known, so running it succeeds even though nobody is there to receive it.
    EXPECT_TRUE(options.RunOption("SkipQuiz")) << "no onboarding yet: nothing happens, nothing fails";
    {
        // Lives only inside this block. The same two options run again after it must leave both
        // counts at 1.
        services::debug::GameOnBoardingDebugger onBoarding(skips, skips, bus, console.registry);
        options.RunOption("SkipQuiz");
        options.RunOption("SkipOnBoardingScreens");
    }
    options.RunOption("SkipQuiz");
    options.RunOption("SkipOnBoardingScreens");
    EXPECT_EQ(skips.quiz, 1);
    EXPECT_EQ(skips.screens, 1);
    std::vector<std::string> texts;
    for (auto& line : options.Lines())
        texts.push_back(line.text);
    // Two lines for five runs: a skip without a living debugger writes nothing. The second line
    // has its own wording, SkipIntroductoryScreens, not the option's name.
    EXPECT_EQ(texts, (std::vector<std::string>{"SkipQuiz", "SkipIntroductoryScreens"}));
}

TEST(GameDebugger, TheConsoleShowsTheLogOverTheApp)
{
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}}) {
        ConsoleWorld console(size);
        engine::Log::Info("Remote configuration is ready");
        engine::Log::Warning("The microphone is not allowed; the speaking games go on without it");
        engine::Log::Error("The experiment server did not answer");
        // Taken after the log lines were written but before the tap, so the two pictures differ by
        // the opened console.
        auto closed = console.world.Shot();
        console.Tap(60, 50);
        console.world.Run(2);
        console.world.Shot();
        auto open = console.world.Shot();
        test_support::PackPictures pack(&console.world.display);
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        test_support::SaveShot(pack.codec, open, "console-" + tag);
        // The open console darkens the left of the meadow; the closed one leaves it as it was.
        engine::PixelRect middleLeft{size.width / 5, size.height / 2, 40, 40};
        EXPECT_GT(test_support::Share(closed, middleLeft, engine::Color::Hex(0xBDE8FF)), 0.9f) << tag;
        EXPECT_LT(test_support::Share(open, middleLeft, engine::Color::Hex(0xBDE8FF)), 0.1f) << tag;
    }
}

TEST(GameDebugger, ATouchOnTheConsoleStaysWithItAndOneElsewhereReachesTheApp)
{
    ConsoleWorld console;
    std::vector<engine::PointerPhase> reached;
    auto listening = console.world.engine.OnEvent([&reached](const engine::WindowEvent& event) {
        // Moves are left out because Tap sends one before each press, and the test is about who
        // gets the press and the release.
        if (auto* pointer = std::get_if<engine::PointerEvent>(&event); pointer && pointer->phase != engine::PointerPhase::Move)
            reached.push_back(pointer->phase);
    });
    // The tab as the user sees it.
    console.world.Shot();
    console.Tap(60, 50);
    EXPECT_TRUE(reached.empty()) << "the console's tab took the tap";
    console.Tap(900, 600);
    // One press and one release in total, so the earlier tap on the tab added nothing.
    EXPECT_EQ(reached, (std::vector{engine::PointerPhase::Down, engine::PointerPhase::Up}));
}

TEST(AnimationTester, ScalesWithTheScreenAndWrapsIntoColumnsToTheLeft)
{
    test_support::ShotWorld world({750, 400});
    app::debug::ImGuiLayer layer(world.engine, world.display, kFont);
    std::vector<std::string> names{"Wave", "Dance", "Jump", "Blink"};
    auto& tester = world.Root().AddChild("Tester").Add<AnimationTester>(layer, AnimationTester::Settings{names, {}, true});
    auto l = tester.LayoutFor(750);
    EXPECT_FLOAT_EQ(l.width, 240);
    EXPECT_FLOAT_EQ(l.height, 60);
    EXPECT_FLOAT_EQ(l.fontSize, 36);
    // A margin of 20 and a width of 240 from the right edge of 750 put the first column at 490.
    EXPECT_FLOAT_EQ(l.x, 750 - 20 - 240);
    EXPECT_FLOAT_EQ(l.y0, 100);
    // Rows of 80: hide at 100, loop at 180, then 260; 340 + 60 + 20 + 60 passes 400, so a new column starts.
    auto spots = tester.TriggerSpots(750, 400);
    ASSERT_EQ(spots.size(), 4u);
    // The first trigger takes the third row, as the hide and loop buttons fill the first two.
    EXPECT_FLOAT_EQ(spots[0].y, 260);
    // The next column lies 260 further left, the width of 240 plus a gap of 20, so at 230; it
    // begins again at the top, at 100, and goes on at 180.
    EXPECT_FLOAT_EQ(spots[1].x, 490 - 260);
    EXPECT_FLOAT_EQ(spots[1].y, 100);
    EXPECT_FLOAT_EQ(spots[2].y, 180);
}

TEST(AnimationTester, TheLoopHoldsTheClipUntilStopAndAOneShotUnlocksAfterItsClip)
{
    test_support::ShotWorld world({1280, 720});
    app::debug::ImGuiLayer layer(world.engine, world.display, kFont);
    auto& rig = world.Root().AddChild("Rig");
    auto& animator = rig.Add<engine::Animator>();
    auto clip = std::make_shared<engine::Clip>();
    clip->length = 1;
    animator.AddState("Idle", clip);
    animator.AddState("Wave", clip);
    animator.AddTransition({"", "Wave", "Wave", 0});
    // The way back to Idle is tied to the tester's Loop parameter: with looping off the animator
    // returns after the clip, with looping on it stays in Wave.
    animator.AddTransition({"Wave", "Idle", "", 0, AnimationTester::Loop});
    std::vector<std::string> names{"Wave", "Dance", "Jump", "Blink", "Point", "Scratch"};
    auto& tester = world.Root().AddChild("Tester").Add<AnimationTester>(layer, AnimationTester::Settings{names, {&animator}, true});
    tester.Open();
    world.Run(2);
    auto panel = world.Shot();
    test_support::PackPictures pack(&world.display);
    test_support::SaveShot(pack.codec, panel, "animation-panel");

    tester.FireTrigger("Wave");
    world.Run(30);
    EXPECT_TRUE(tester.Locked());
    // 30 frames fall within the one-second clip and 75 in total lie beyond it, so the lock is seen
    // both held and released.
    world.Run(45);
    EXPECT_FALSE(tester.Locked()) << "a one-shot unlocks after its clip's length";
    EXPECT_EQ(animator.CurrentState(), "Idle");

    tester.SetLoop(true);
    tester.FireTrigger("Wave");
    // Far more than the 75 frames after which the one-shot had unlocked, so a lock still held here
    // comes from the loop.
    world.Run(200);
    EXPECT_TRUE(tester.Locked());
    EXPECT_EQ(animator.CurrentState(), "Wave") << "the loop holds the clip";
    tester.StopLoop();
    // Stopping ends the hold; these frames give the animator time to get back to Idle and the
    // tester to unlock.
    world.Run(120);
    EXPECT_FALSE(tester.Locked());
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

} // namespace
