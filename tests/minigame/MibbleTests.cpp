#include "MiniGameFakes.h"

#include "SceneWorld.h"
#include "engine/anim/Rig.h"
#include "minigame/mibble/MibbleAnimationView.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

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
    world.view->GetNode().Destroy();
    auto& bare = world.Root().AddChild("Bare").Add<MibbleAnimationView>(world.pause, nullptr);
    EXPECT_TRUE(bare.Smile().Done());
    bare.GetNode().Destroy();
    world.Seconds(0.1);
    EXPECT_TRUE(world.pause.handlers.empty());
}

} // namespace
} // namespace mibble::minigame::testing
