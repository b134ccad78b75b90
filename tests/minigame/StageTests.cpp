#include "MiniGameFakes.h"

#include "../navigation/NavigationFixture.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/stages/MiniGame.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

class SilentAudio final : public services::audio::IAudioService {
public:
    services::audio::SourceHandle GetSource(const std::string&) override { return {}; }
    void ReleaseSource(services::audio::SourceHandle) override {}
    engine::Task<> PlayAudio(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    void PauseAudio(services::audio::SourceHandle) override {}
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition) override { co_return; }
    bool CheckForAudioFinish(services::audio::SourceHandle, services::audio::IgnorePause, services::audio::AdditionalCondition) override { return true; }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }
};

// A stage that listens to the pause and ends when told.
class SlideStage final : public MiniGame, public services::pause::IPauseHandler {
public:
    using MiniGame::MiniGame;
    void Start() override { RegisterPause(*this); }
    void SetPause(bool) override {}
    void End() { EndState(); }
};

// Outlives the scene, as the app's services do.
struct StageServices {
    Journal stageEvents = std::make_shared<std::vector<std::string>>();
    PauseSwitch pause;
    SilentAudio audio;
    HomeScreen home{stageEvents};
    engine::TweenRunner tweens;
};

class StageWorld : public StageServices, public navigation::testing::NavigationWorld {
public:
    StageWorld()
    {
        transit = &navigation::InstallStackNavigator(container, navigation::kTransitionNavigator, area,
            {navigation::testing::Template<navigation::testing::PageA>(journal, "Loading")});
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        auto& node = Root().AddChild("Stage");
        node.SetWorldPosition({10, 2, 0});
        stage = &node.Add<SlideStage>(StageKit{pause, audio, *transit, home, tweens});
        Frame();
    }
    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
    float X() { return stage->GetNode().WorldPosition().x; }
    void Start()
    {
        stage->StageTasks().Start(stage->StartState([this] { stageEvents->push_back("finished"); }));
    }
    std::vector<std::string> Events() { return std::exchange(*stageEvents, {}); }

    engine::Subscription tick;
    navigation::StackNavigator* transit = nullptr;
    SlideStage* stage = nullptr;
};

TEST(MiniGameStage, SlidesInFromTheRightThenUnlocksTheHomeButtonAndLetsTheLoadingScreenGo)
{
    StageWorld world;
    world.transit->Push<navigation::testing::PageA>();
    world.Frame(2);
    world.Start();
    EXPECT_FLOAT_EQ(world.X(), 35);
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
    StageWorld world;
    world.Start();
    world.Seconds(1);
    world.Events();
    world.pause.SetPause(true, services::pause::PauseCallType::Default);
    world.stage->End();
    world.stage->End();
    EXPECT_TRUE(world.pause.handlers.empty()) << "an ending stage hears the pause no more";
    world.Seconds(2);
    EXPECT_TRUE(world.Events().empty()) << "the home button stays as it was";
    EXPECT_FLOAT_EQ(world.X(), 10);

    world.pause.SetPause(false, services::pause::PauseCallType::Default);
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
    StageWorld world;
    world.Start();
    EXPECT_EQ(world.pause.handlers.size(), 1u);
    engine::Weak<SlideStage> stage(world.stage);
    world.stage->DestroyContext();
    world.stage->DestroyContext();
    world.Seconds(0.8);
    EXPECT_FALSE(stage);
    EXPECT_TRUE(world.pause.handlers.empty());
}

} // namespace
} // namespace mibble::minigame::testing
