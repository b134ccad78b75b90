/*
 * Moves a bare stage through its life: it slides in, unlocks the home button, and on its end
 * slides out and reports that it has finished. SlideWorld places the stage, and the tests read its
 * x position, the event journal and the list of pause handlers at chosen moments. Reading the
 * events also empties the journal, so each check sees what is new since the last one.
 */
#include "StageWorld.h"

#include "minigame/stages/MiniGame.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

// A stage that listens to the pause and ends when told.
class SlideStage final : public MiniGame, public services::pause::IPauseHandler {
public:
    using MiniGame::MiniGame;
    void Start() override { RegisterPause(*this); }
    void SetPause(bool) override {}
    void End() { EndState(); }
};

class SlideWorld : public StageWorld {
public:
    SlideWorld()
    {
        auto& node = Root().AddChild("Stage");
        // The resting place. The slide in begins at x = 35 and stops at 10; the slide out ends at
        // -35.
        node.SetWorldPosition({10, 2, 0});
        stage = &node.Add<SlideStage>(Kit());
        Frame();
    }
    float X() { return stage->GetNode().WorldPosition().x; }
    // This overload hides the inherited one that takes a stage, so the call has to name the base
    // class.
    void Start() { StageWorld::Start(*stage); }
    SlideStage* stage = nullptr;
};

TEST(MiniGameStage, SlidesInFromTheRightThenUnlocksTheHomeButtonAndLetsTheLoadingScreenGo)
{
    SlideWorld world;
    // Stands in for the loading screen, which the stage has to take off the stack once it has
    // arrived.
    world.transit->Push<ui::transition::MiniGamesTransitionScreen>();
    world.Frame(2);
    world.Start();
    EXPECT_FLOAT_EQ(world.X(), 35);
    // Still on its way after half a second, so the home button must not be unlocked yet; 0.3
    // seconds later the stage is in place.
    world.Seconds(0.5);
    EXPECT_GT(world.X(), 10);
    EXPECT_TRUE(world.Events().empty());
    world.Seconds(0.3);
    EXPECT_FLOAT_EQ(world.X(), 10);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"home on"}));
    world.Frame(30);
    EXPECT_EQ(world.transit->StackSize(), 0u);
}

TEST(MiniGameStage, AnEndAskedForDuringAPauseWaitsThenSlidesOutAndFinishesOnce)
{
    SlideWorld world;
    world.Start();
    world.Seconds(1);
    // Throws away "home on", so that the checks below see new events alone.
    world.Events();
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    world.stage->End();
    // Asked twice on purpose; "finished" must still come once.
    world.stage->End();
    EXPECT_TRUE(world.pause.handlers.empty()) << "an ending stage hears the pause no more";
    world.Seconds(2);
    EXPECT_TRUE(world.Events().empty()) << "the home button stays as it was";
    EXPECT_FLOAT_EQ(world.X(), 10);

    world.pause.SetPause(false, services::pause::PauseCallType::Default);
    // The home button is locked early, but the stage is still leaving after 1.4 seconds; at 1.6 it
    // is out and finished.
    world.Seconds(1.4);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"home off"}));
    world.Seconds(0.2);
    EXPECT_FLOAT_EQ(world.X(), -35);
    EXPECT_EQ(world.Events(), (std::vector<std::string>{"finished"}));
    world.Seconds(2);
    EXPECT_TRUE(world.Events().empty());
}

TEST(MiniGameStage, IsRemovedOnceAndAStageDestroyedBeforeItsEndLeavesThePauseManager)
{
    SlideWorld world;
    world.Start();
    EXPECT_EQ(world.pause.handlers.size(), 1u);
    // Taken before the removal, because the raw pointer in the world cannot tell that its stage is
    // gone.
    engine::Weak<SlideStage> stage(world.stage);
    world.stage->DestroyContext();
    // A second call while the first removal is under way has to change nothing.
    world.stage->DestroyContext();
    world.Seconds(0.8);
    EXPECT_FALSE(stage);
    EXPECT_TRUE(world.pause.handlers.empty());
}

} // namespace
} // namespace mibble::minigame::testing
