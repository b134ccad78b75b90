/*
 * Checks easing curves, single tweens and sequences by the values they leave in nodes, sprites and
 * plain floats. Two clocks have to move together: the scheduler resumes tasks and the runner
 * advances tweens, and RunFor steps both once per frame. Values read in mid-flight are compared
 * with a tolerance of about a frame's movement, while end values are mostly compared exactly,
 * since a finished tween must land on its goal.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mibble::engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs whole frames: 0.5 s gives 30 and 0.55 s gives 33. The 1e-9 keeps rounding in the summed
// time from adding an extra frame at the end.
void RunFor(TweenRunner& runner, Scheduler& scheduler, double seconds)
{
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
        scheduler.Step(kFrame);
        runner.Update(kFrame);
    }
}

Task<> MoveAndNote(TweenRunner* runner, Node* node, std::vector<std::string>* log)
{
    co_await runner->Move(*node, {2, 4, 0}, 1.0, Ease::OutBack);
    log->push_back("arrived");
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // Walks the enumerators by number, so a curve placed after InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << i;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << i;
    }
    // The Back curves leave the range 0 to 1 on purpose, so a tweened value can pass beyond either
    // of its ends.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_EQ(ParseEase("InOutElastic"), Ease::InOutElastic);
    EXPECT_EQ(ParseEase("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(ParseEase("Sideways"), std::nullopt);
}

TEST(Tween, ReachesItsEndAndResumesTheAwaitingTask)
{
    Scheduler scheduler;
    Scene scene("Test");
    Node& node = scene.Root().AddChild("item");
    TweenRunner runner;
    std::vector<std::string> log;
    TaskScope scope;
    scope.Start(MoveAndNote(&runner, &node, &log));
    RunFor(runner, scheduler, 0.5);
    EXPECT_TRUE(log.empty());
    EXPECT_GT(node.WorldPosition().x, 1.0f);
    // Brings the total to 1.05 s, a few frames beyond the tween's 1 s, so rounding in the summed
    // frames cannot leave it unfinished.
    RunFor(runner, scheduler, 0.55);
    EXPECT_EQ(log, std::vector<std::string>{"arrived"});
    EXPECT_EQ(node.WorldPosition(), glm::vec3(2, 4, 0));
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(Tween, KillStopsWhereItIsAndResumesAwaiters)
{
    Scheduler scheduler;
    Scene scene("Test");
    Node& node = scene.Root().AddChild("item");
    TweenRunner runner;
    std::vector<std::string> log;
    auto tween = runner.MoveX(node, 10, 1.0, Ease::Linear);
    TaskScope scope;
    // The task holds its own TweenPtr, passed by value, and waits on the tween directly.
    scope.Start([](TweenPtr t, std::vector<std::string>* out) -> Task<> {
        co_await t;
        out->push_back("resumed");
    }(tween, &log));
    RunFor(runner, scheduler, 0.5);
    tween->Kill();
    float stopped = node.WorldPosition().x;
    RunFor(runner, scheduler, 1.0);
    // Half of a linear move to 10 is 5; one frame moves 10/60, about 0.17, which the tolerance of
    // 0.2 covers.
    EXPECT_NEAR(stopped, 5, 0.2);
    EXPECT_EQ(node.WorldPosition().x, stopped);
    EXPECT_EQ(log, std::vector<std::string>{"resumed"});
    EXPECT_EQ(runner.Count(), 0u);
}

// A component whose task awaits a fade of its own sprite.
struct Fader : Component {
    TweenRunner* runner;
    int* resumed;
    Fader(TweenRunner* r, int* n) : runner(r), resumed(n) {}
    // The task belongs to the component, so destroying the node ends the wait along with it.
    void Start() override { Tasks().Start(FadeOut(runner, &GetNode(), resumed)); }
    // Static, so the coroutine works from the pointers it is given and does not reach through the
    // component.
    static Task<> FadeOut(TweenRunner* runner, Node* node, int* resumed)
    {
        co_await runner->Fade(TintTarget::Of(*node->Get<SpriteRenderer>()), 0, 1.0);
        ++*resumed;
    }
};

TEST(Tween, DestroyingTheTargetStopsTheTweenAndResumesNothing)
{
    Scheduler scheduler;
    Scene scene("Test");
    Node& node = scene.Root().AddChild("star");
    auto& sprite = node.Add<SpriteRenderer>();
    TweenRunner runner;
    int resumed = 0;
    node.Add<Fader>(&runner, &resumed);
    // Gives the component a scene frame, so that Start() has run and the fade exists before time
    // is measured.
    scene.Update(kFrame);
    RunFor(runner, scheduler, 0.5);
    // The tint is read before the node is destroyed, because the sprite reference dangles
    // afterwards.
    EXPECT_LT(sprite.Tint().a, 1.0f);
    EXPECT_GT(sprite.Tint().a, 0.0f);
    std::weak_ptr<Tween> watched;
    node.Destroy();
    scene.EndFrame();
    RunFor(runner, scheduler, 1.0);
    // Differs from Kill, which resumes awaiters: here the awaiting task dies with the target, so
    // the line after its co_await never runs.
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST(Tween, LoopsYoyoAndIncrementOnTheFrameClock)
{
    Scheduler scheduler;
    TweenRunner runner;
    float yoyo = 0, restart = 0, increment = 0;
    auto a = runner.Value(0, 1, 1.0, [&](float v) { yoyo = v; }, Ease::Linear)->SetLoops(3, LoopType::Yoyo);
    // No handle is kept here or for the next tween; the runner keeps them going by itself.
    runner.Value(0, 1, 1.0, [&](float v) { restart = v; }, Ease::Linear)->SetLoops(-1, LoopType::Restart);
    runner.Value(0, 1, 1.0, [&](float v) { increment = v; }, Ease::Linear)->SetLoops(2, LoopType::Incremental);
    RunFor(runner, scheduler, 1.5);
    // At 1.5 s each tween is halfway through its second loop: yoyo is coming back from 1 to 0.5,
    // restart has begun again and reached 0.5, and increment has added 0.5 to the 1 of its first
    // loop.
    EXPECT_NEAR(yoyo, 0.5, 0.02);
    EXPECT_NEAR(restart, 0.5, 0.02);
    EXPECT_NEAR(increment, 1.5, 0.02);
    RunFor(runner, scheduler, 1.0);
    // At 2.5 s yoyo is halfway through its third loop, forwards again, while increment ended at 2
    // after two loops.
    EXPECT_NEAR(yoyo, 0.5, 0.02);
    EXPECT_EQ(increment, 2.0f);
    RunFor(runner, scheduler, 0.6);
    EXPECT_FALSE(a->Active());
    // Three loops run forwards, back and forwards, so an odd count leaves yoyo at its far end.
    EXPECT_EQ(yoyo, 1.0f);
    EXPECT_EQ(runner.Count(), 1u); // only the endless loop is left
}

TEST(Tween, APausedTweenKeepsItsOwnTime)
{
    Scheduler scheduler;
    TweenRunner runner;
    float paused = 0;
    auto a = runner.Value(0, 1, 1.0, [&](float v) { paused = v; }, Ease::Linear);
    RunFor(runner, scheduler, 0.25);
    a->Pause();
    RunFor(runner, scheduler, 0.5);
    EXPECT_NEAR(paused, 0.25, 0.02);
    a->Play();
    RunFor(runner, scheduler, 0.25);
    // Only the 0.25 s before the pause and the 0.25 s after it count, although 1 s has passed in
    // all.
    EXPECT_NEAR(paused, 0.5, 0.02);
}

TEST(Tween, PunchAndShakeEndWhereTheyBegan)
{
    Scheduler scheduler;
    Scene scene("Test");
    Node& node = scene.Root().AddChild("item");
    node.SetLocalPosition({1, 3, 0});
    TweenRunner runner;

    auto punch = runner.PunchScale(node, glm::vec3(0.5f), 1.0, 1, 0.5f);
    float highest = 0, lowest = 10;
    // Samples after each single frame to catch the extremes; 70 frames last about 1.17 s, so the
    // final ones see the punch finished.
    for (int i = 0; i < 70; ++i) {
        RunFor(runner, scheduler, kFrame);
        highest = std::max(highest, node.LocalScale().x), lowest = std::min(lowest, node.LocalScale().x);
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(lowest, 1.0f);
    // The swing below the resting scale of 1 must stay smaller than 0.5 * 0.5, so the scale
    // remains above 0.75.
    EXPECT_GT(lowest, 1.0f - 0.5f * 0.5f);
    EXPECT_EQ(node.LocalScale(), glm::vec3(1));

    runner.ShakePosition(node, {0.3f, 0.3f, 0}, 0.5, 10);
    RunFor(runner, scheduler, 0.25);
    EXPECT_NE(node.LocalPosition(), glm::vec3(1, 3, 0));
    // The total of 0.55 s passes the shake's 0.5 s, after which the node must be back at its exact
    // starting position.
    RunFor(runner, scheduler, 0.3);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(1, 3, 0));
}

TEST(Sequence, AppendsJoinsAndWaitsInOrder)
{
    Scheduler scheduler;
    TweenRunner runner;
    float a = 0, b = 0, c = 0;
    auto sequence = runner.MakeSequence();
    sequence->Append(runner.Value(0, 1, 1.0, [&](float v) { a = v; }, Ease::Linear));
    // Join starts b together with a and adds no length, since b is the shorter.
    sequence->Join(runner.Value(0, 1, 0.5, [&](float v) { b = v; }, Ease::Linear));
    sequence->AppendInterval(0.5);
    sequence->Append(runner.Value(0, 1, 1.0, [&](float v) { c = v; }, Ease::Linear));
    // 1.0 for a and b together, 0.5 of interval and 1.0 for c, which therefore starts at 1.5 s.
    EXPECT_DOUBLE_EQ(sequence->Duration(), 2.5);
    // Tweens put into a sequence are driven by it and no longer counted on their own.
    EXPECT_EQ(runner.Count(), 1u);

    RunFor(runner, scheduler, 0.75);
    EXPECT_NEAR(a, 0.75, 0.02);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    RunFor(runner, scheduler, 1.0);
    EXPECT_EQ(a, 1.0f);
    // At 1.75 s c has been running for 0.25 s.
    EXPECT_NEAR(c, 0.25, 0.02);
    RunFor(runner, scheduler, 1.0);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(Sequence, AYoyoLoopPlaysItsTweensBack)
{
    Scheduler scheduler;
    TweenRunner runner;
    float v = 0;
    auto sequence = runner.MakeSequence();
    sequence->Append(runner.Value(0, 1, 0.5, [&](float x) { v = x; }, Ease::Linear));
    sequence->SetLoops(2, LoopType::Yoyo);
    RunFor(runner, scheduler, 0.75);
    // At 0.75 s the way back is half done. One frame moves v by 1/30, hence the wider tolerance.
    EXPECT_NEAR(v, 0.5, 0.04);
    RunFor(runner, scheduler, 0.3);
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(sequence->Active());
}

TEST(Sequence, ATweenOnTheSameTargetStartsWhereTheOneBeforeItEnded)
{
    Scheduler scheduler;
    Scene scene("Test");
    Node& node = scene.Root().AddChild("pulse");
    TweenRunner runner;
    auto sequence = runner.MakeSequence();
    sequence->Append(runner.Scale(node, 2, 0.5, Ease::Linear));
    // Created while the scale is still 1, but it must start from the 2 that the tween before it
    // leaves. Had it taken its start here, it would go from 1 to 1 and the check at 0.75 s would
    // read 1 instead of 1.5.
    sequence->Append(runner.Scale(node, 1, 0.5, Ease::Linear));
    sequence->SetLoops(-1, LoopType::Restart);
    for (int loop = 0; loop < 2; ++loop) {
        RunFor(runner, scheduler, 0.25);
        EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.05f) << loop;
        RunFor(runner, scheduler, 0.5);
        EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.05f) << loop;
        RunFor(runner, scheduler, 0.25);
    }

    // Played back and forth, the way back passes through the same values.
    Node& swing = scene.Root().AddChild("swing");
    auto yoyo = runner.MakeSequence();
    yoyo->Append(runner.Scale(swing, 3, 0.5, Ease::Linear));
    yoyo->Append(runner.Scale(swing, 2, 0.5, Ease::Linear));
    yoyo->SetLoops(2, LoopType::Yoyo);
    // One pass lasts 1 s, so at 1.75 s the way back is 0.25 s from the beginning, halfway between
    // 1 and 3 in the first tween.
    RunFor(runner, scheduler, 1.75);
    EXPECT_NEAR(swing.LocalScale().x, 2, 0.05f);
}

} // namespace
