/*
 * Tests the mascot's animation view and the helper that shrinks it away and grows it back. Small
 * worlds build the mascot on a scene with a pause switch and tweens, and the tests move time on in
 * seconds, comparing animator state, scale and task completion at chosen moments. Many of the
 * waits sit just before or after the end of a gesture or tween, so changing a duration in the code
 * under test means changing them too.
 */
#include "MiniGameFakes.h"

#include "SceneWorld.h"
#include "engine/anim/Rig.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/mibble/MibbleStepAside.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

// The clip has no animation data, since the tests look at state names and lengths and not at
// poses.
std::shared_ptr<const engine::Clip> Clip(std::string name, double length, bool loop)
{
    return std::make_shared<engine::Clip>(engine::Clip{std::move(name), length, loop, {}});
}

struct MibbleWorld : SceneWorld {
    MibbleWorld()
    {
        auto& node = Root().AddChild("Mibble");
        animator = &node.Add<engine::Animator>();
        engine::RigInfo rig;
        rig.defaultClip = "Idle";
        // Dance is a single pass of 3 seconds, much longer than the time after which its gesture
        // counts as done, so the two can be told apart.
        rig.clips = {{"Idle", Clip("Idle", 1, true)}, {"Dance", Clip("Dance", 3, false)}, {"Run", Clip("Run", 1, true)}};
        rig.triggers = {{"dance_trigger", "Dance"}, {"run_trigger", "Run"}, {"stop_run_trigger", "Idle"}};
        engine::AddRigStates(*animator, rig);
        view = &node.Add<MibbleAnimationView>(pause, animator);
    }
    engine::Animator* animator = nullptr;
    MibbleAnimationView* view = nullptr;
};

TEST(MibbleAnimationView, AGestureCountsAsDoneAFixedTimeAfterItsTrigger)
{
    MibbleWorld world;
    auto dance = world.view->Dance();
    world.Seconds(0.1);
    EXPECT_EQ(world.animator->CurrentState(), "Dance");
    // At 0.85 seconds the gesture is still open and at 0.95 it is done, while the clip plays on.
    // Three seconds later the clip has ended too and the animator is back in Idle.
    world.Seconds(0.75);
    EXPECT_FALSE(dance.Done());
    world.Seconds(0.1);
    EXPECT_TRUE(dance.Done()) << "whatever the clip's own length";
    world.Seconds(3);
    EXPECT_EQ(world.animator->CurrentState(), "Idle");
}

TEST(MibbleAnimationView, APauseFreezesTheRunningMascotAndLeavesItRunning)
{
    MibbleWorld world;
    world.view->StartRun();
    world.Seconds(0.2);
    world.pause.SetPause(true, services::pause::PauseCallType::ByApplicationFocus);
    // The pause switches the animator off instead of changing its state, so Run is still the
    // current state when it is switched on again.
    EXPECT_FALSE(world.animator->Enabled());
    EXPECT_TRUE(world.view->IsRun());
    world.pause.SetPause(false, services::pause::PauseCallType::ByApplicationFocus);
    EXPECT_TRUE(world.animator->Enabled());
    EXPECT_EQ(world.animator->CurrentState(), "Run");
    world.view->EndRun();
    world.Seconds(0.2);
    EXPECT_FALSE(world.view->IsRun());
    EXPECT_EQ(world.animator->CurrentState(), "Idle");
}

TEST(MibbleAnimationView, WithoutAnAnimatorGesturesEndAtOnceAndADestroyedViewHearsNoPause)
{
    MibbleWorld world;
    // The world's own view goes first, so that the handler list checked at the end depends on both
    // views having unregistered.
    world.view->GetNode().Destroy();
    auto& bare = world.Root().AddChild("Bare").Add<MibbleAnimationView>(world.pause, nullptr);
    EXPECT_TRUE(bare.Smile().Done());
    bare.GetNode().Destroy();
    // A destroyed node goes at the end of a frame, so some time must pass before the handlers are
    // counted.
    world.Seconds(0.1);
    EXPECT_TRUE(world.pause.handlers.empty());
}

struct StepAsideWorld : SceneWorld {
    StepAsideWorld() { mibble.GetNode().SetLocalScale(kSize); }
    // The size differs from 1 so that growing back to a plain unit scale would fail the test.
    static constexpr glm::vec3 kSize{2, 2, 1};
    MibbleAnimationView& mibble = Root().AddChild("Mibble").Add<MibbleAnimationView>(pause, nullptr);
    HeldTweens held;
    MibbleStepAside stepAside{mibble, tweens, held};
    engine::TaskScope tasks;
};

TEST(MibbleStepAside, MibbleShrinksAwayAndGrowsBackToItsOwnSizeHeldStillByAPause)
{
    StepAsideWorld world;
    auto& node = world.mibble.GetNode();
    auto leave = world.stepAside.Leave();
    // A quarter of a second in, the shrink is under way. The paused second adds nothing to it, and
    // 0.3 seconds more bring it past its end, when the node is switched off.
    world.Seconds(0.25);
    world.held.SetPause(true);
    glm::vec3 paused = node.LocalScale();
    world.Seconds(1);
    EXPECT_EQ(node.LocalScale(), paused);
    EXPECT_FALSE(leave.Done());
    world.held.SetPause(false);
    world.Seconds(0.3);
    ASSERT_TRUE(leave.Done());
    EXPECT_FALSE(node.ActiveSelf());

    auto back = world.stepAside.Return();
    // The node is active as soon as the return begins, or the growth could not be seen.
    EXPECT_TRUE(node.ActiveSelf());
    world.Seconds(0.6);
    ASSERT_TRUE(back.Done());
    EXPECT_EQ(node.LocalScale(), StepAsideWorld::kSize);
}

TEST(MibbleStepAside, StoodWholeAtAnyMomentMibbleStaysAtItsOwnSize)
{
    struct Moment {
        const char* name;
        double leaving;  // seconds into the shrink; past its end, Mibble is hidden
        double returning; // seconds into the growth, when it has begun
    };
    // A returning time of -1 means that the growth is not begun. In the last case the shrink runs
    // to its end in 0.6 seconds and the growth is cut off after 0.2.
    for (const Moment& moment : {Moment{"shrinking", 0.2, -1}, Moment{"hidden", 0.6, -1}, Moment{"growing", 0.6, 0.2}}) {
        SCOPED_TRACE(moment.name);
        StepAsideWorld world;
        auto& node = world.mibble.GetNode();
        world.tasks.Start(world.stepAside.Leave());
        world.Seconds(moment.leaving);
        if (moment.returning >= 0) {
            world.tasks.Start(world.stepAside.Return());
            world.Seconds(moment.returning);
        }
        // Cancelling ends the waiting tasks. A tween still running could go on changing the scale,
        // so the test lets another 0.6 seconds pass before it looks.
        world.tasks.CancelAll();
        world.stepAside.StandWhole();
        world.Seconds(0.6);
        EXPECT_TRUE(node.ActiveSelf());
        EXPECT_EQ(node.LocalScale(), StepAsideWorld::kSize) << "a shrink or growth under way must not go on";
    }
}

} // namespace
} // namespace mibble::minigame::testing
