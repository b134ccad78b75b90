/*
 * Plays whole mini games through the real frame, saver and factory, with fakes around them, and
 * judges the result mainly by the order of lines in one shared journal. A test prepares saved
 * progress, configuration and catalogue first, then calls Start, since the frame reads them as it
 * starts. Finishing the newest stage drives the game on, and a frame must pass before the next
 * stage stands. Reading the journal empties it, so each check covers what happened since the last
 * one. Pauses, disposal, the recommended mode and unusable stage lists are covered as well.
 */
#include "TestGame.h"

#include "../navigation/NavigationFixture.h"
#include "PauseWorld.h"
#include "engine/core/Log.h"
#include "minigame/progress/MiniGameSaver.h"
#include "services/pause/PauseOverSignal.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

using content::Game;
using Lines = std::vector<std::string>;

// A game scene over the fakes; Start composes it as a game scene's installers would.
class GameScene : public navigation::testing::NavigationWorld {
public:
    GameScene()
    {
        // The transition navigator is set up before Start so that a test can already have a
        // transition screen on it when the game starts.
        transit = &navigation::InstallStackNavigator(container, navigation::kTransitionNavigator, area,
            {BareTransition(engine, face)});
        saver.Bootstrap();
        saver.InitProgress({Game::AnimalMiniGame, "cat", 0});
        saver.InitProgress({Game::AnimalMiniGame, "dog", 0});
        // The package comes back by reference, so this assignment changes the stored selection
        // that the frame reads later.
        saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item = {Game::AnimalMiniGame, "cat"};
        catalogue.levels[Game::AnimalMiniGame] = {"cat", "dog"};
        config.values["testMiniGameStages"] = "[0, 1]";
        // Only error lines are kept, so a test can count them. The sink captures this scene, which
        // is why the destructor has to put the previous one back.
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    ~GameScene()
    {
        // The game goes before the fakes it leans on.
        container.Dispose();
        // The sink is restored after the container is disposed, so errors logged while the game is
        // torn down still reach a living list.
        engine::Log::SetSink(previousSink);
    }

    // Binds the fakes before the installers run and initializes the container last. The extra
    // frame lets the first stage come up, so on return the journal already holds the opening
    // events.
    void Start()
    {
        container.BindInstance<services::pause::IPauseManager>(pause);
        container.BindInstance<IHomeScreenProvider>(home);
        container.BindInstance<services::saving::ISavingService>(saving);
        container.BindInstance<analytics::IAnalyticsService>(analytics);
        container.BindInstance(signals);
        container.BindInstance<IMiniGameSaver>(saver);
        container.BindInstance<ILevelCatalogue>(catalogue);
        container.BindInstance<engine::IRandom>(random);
        container.BindInstance<IRecommendedGameSelector>(recommended);
        container.BindInstance<services::remote_config::IRemoteConfigService>(config);
        // Just Warm and Cool have templates, which the stage values 0 and 1 in the configured list
        // select.
        InstallGameFactory(container, Root().AddChild("Stages"), {{StageValue::Of(TestStage::Warm), Build("Warm")},
                                                                    {StageValue::Of(TestStage::Cool), Build("Cool")}});
        InstallMiniGameFrame<TestStateMachine, TestGameManager>(container, [](engine::Container& c, MiniGameServices s) {
            return new TestGameManager(s, c.Resolve<IMiniGameStatesParser>());
        });
        container.Initialize();
        Frame();
    }
    StageTemplate Build(std::string name)
    {
        // The lambda captures this scene and is called whenever the stage is needed, so a level
        // played again gets a new stage and a new entry in the list.
        return [this, name](engine::Node& parent, engine::Container&) -> IMiniGame& {
            auto& stage = parent.AddChild(name).Add<TrivialStage>(events, name);
            stages.emplace_back(stage);
            return stage;
        };
    }
    // The last entry is the stage built most recently, the one in play. Its end is acted on during
    // the frame that follows.
    void FinishStage()
    {
        stages.back()->Finish();
        Frame();
    }
    // The exchange empties the vector but keeps the same shared object, so the fakes go on writing
    // to the journal that the next call reads.
    Lines Events() { return std::exchange(*events, {}); }
    int Progress(const std::string& level) { return saver.GetMiniGameProgress(level); }

    Journal events = std::make_shared<Lines>();
    PauseSwitch pause;
    HomeButton home{events};
    MemorySaving saving;
    Analytics analytics{events};
    engine::SignalBus signals;
    MiniGameSaver saver{saving};
    Catalogue catalogue;
    Sequence random;
    Recommended recommended;
    RemoteConfig config;
    navigation::StackNavigator* transit = nullptr;
    // Weak handles let a test ask whether a stage still exists after the frame has moved on.
    std::vector<engine::Weak<TrivialStage>> stages;
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;
};

TEST(GameFrame, PlaysTheStagesInOrderSavesEachStepAndMovesToTheNextLevel)
{
    GameScene scene;
    scene.Start();
    EXPECT_EQ(scene.Events(), (Lines{"home shown", "game/level_started cat", "Warm started", "game/level_step_started cat 0"}));
    EXPECT_EQ(scene.analytics.types.front(), "AnimalMiniGame_mini_game");

    scene.saver.SaveMiniGameProgress({Game::AnimalMiniGame, "dog", 0});
    scene.FinishStage();
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 0", "Warm destroyed", "Cool started", "game/level_step_started cat 1"}));
    EXPECT_EQ(scene.Progress("cat"), 1);

    scene.FinishStage();
    // The next level is announced before the old stage is destroyed. "cat" goes back to stage 0
    // once completed, so it can be played from the start again.
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 1", "game/level_completed cat", "game/level_started dog",
                                   "Cool destroyed", "Warm started", "game/level_step_started dog 0"}));
    EXPECT_EQ(scene.Progress("cat"), 0);
    EXPECT_EQ(scene.saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item.SelectLevel, "dog");

    scene.FinishStage();
    EXPECT_EQ(scene.Progress("dog"), 1);
    EXPECT_TRUE(scene.errors.empty());
}

TEST(GameFrame, ResumesAtTheSavedStageAndStartsAtZeroWhenTheIndexCannotBeUsed)
{
    struct Case {
        std::string level;
        int saved;
        std::string firstStage;
    };
    // With two stages configured, saved index 1 resumes at Cool, while 5 lies past the end and
    // falls back to Warm. "owl" has no record of its own, so the 3 saved for "cat" does not count
    // for it.
    for (const auto& c : {Case{"cat", 1, "Cool started"}, Case{"cat", 5, "Warm started"}, Case{"owl", 3, "Warm started"}}) {
        GameScene scene;
        scene.saver.SaveMiniGameProgress({Game::AnimalMiniGame, "cat", c.saved});
        scene.saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item.SelectLevel = c.level;
        scene.Start();
        // Entry 2 follows the home button and level start lines, and is the first stage to start.
        EXPECT_EQ(scene.Events().at(2), c.firstStage) << c.level << " " << c.saved;
    }
}

TEST(GameFrame, TheLastStageOfTheLastLevelIsFollowedByTheFirstLevelPresent)
{
    GameScene scene;
    // A list of one stage makes every finish the end of a level.
    scene.config.values["testMiniGameStages"] = "[1]";
    scene.catalogue.levels[Game::AnimalMiniGame] = {"ant", "cat", "dog", "eel"};
    scene.catalogue.missing = {"ant", "dog"};
    scene.Start();
    scene.FinishStage();
    // After "cat" comes "dog", which is missing, so "eel" is chosen. From "eel" the search wraps
    // round, passes the missing "ant" and lands on "cat".
    EXPECT_EQ(scene.saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item.SelectLevel, "eel");
    scene.FinishStage();
    EXPECT_EQ(scene.saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item.SelectLevel, "cat");
}

TEST(GameFrame, AStageThatEndsDuringAPauseLeavesOnlyWhenThePauseIsOver)
{
    GameScene scene;
    scene.Start();
    scene.Events();
    scene.pause.SetPause(true, services::pause::PauseCallType::Default);
    scene.FinishStage();
    scene.Frame(10);
    // Completion is reported at once even while paused. The swap of stages waits, however many
    // frames go by, and happens in the first frame after the pause.
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 0"}));
    scene.pause.SetPause(false, services::pause::PauseCallType::Default);
    scene.Frame();
    EXPECT_EQ(scene.Events(), (Lines{"Warm destroyed", "Cool started", "game/level_step_started cat 1"}));
}

TEST(GameFrame, AStageThatFinishesTwiceIsFollowedOnce)
{
    GameScene scene;
    scene.Start();
    scene.Events();
    auto& warm = *scene.stages.back();
    // Both calls come before a frame has passed, so the second finds the first still waiting to be
    // handled. It must neither report the step again nor skip a stage.
    warm.Finish();
    warm.Finish();
    scene.Frame();
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 0", "Warm destroyed", "Cool started", "game/level_step_started cat 1"}));
}

TEST(GameFrame, LeavingThroughThePauseScreenIsReportedOnce)
{
    GameScene scene;
    scene.Start();
    scene.Events();
    scene.signals.Fire<services::pause::PauseOverSignal>();
    scene.signals.Fire<services::pause::PauseOverSignal>();
    EXPECT_EQ(scene.Events(), (Lines{"game/level_exit cat 0"}));
}

TEST(GameFrame, ADisposedGameSendsNothingEntersNothingAndHidesTheHomeButton)
{
    GameScene scene;
    scene.Start();
    scene.Events();
    scene.pause.SetPause(true, services::pause::PauseCallType::Default);
    scene.FinishStage();
    // The finished stage is still waiting for the pause to end when the game is disposed. Ending
    // the pause and firing the signal afterwards prove that neither wakes it. The fixture's
    // destructor disposes the container a second time, which has to be harmless.
    scene.container.Dispose();
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 0", "home hidden"}));
    scene.pause.SetPause(false, services::pause::PauseCallType::Default);
    scene.signals.Fire<services::pause::PauseOverSignal>();
    scene.Frame(3);
    EXPECT_TRUE(scene.Events().empty());
}

TEST(GameFrame, WhenTheRecommendedModeTakesOverNothingMoreHappensHere)
{
    GameScene scene;
    // The switch is on from the start, yet the first finish still leads from Warm to Cool: the
    // selector decides only at the end of a level.
    scene.recommended.switches = true;
    scene.Start();
    scene.FinishStage();
    scene.Events();
    scene.FinishStage();
    EXPECT_EQ(scene.Events(), (Lines{"game/level_step_completed cat 1", "game/level_completed cat"}));
    // The selection is left as it was, because moving on is now the selector's work and not the
    // frame's.
    EXPECT_EQ(scene.saving.GetPackage<SelectGameLevel>(kCurrentSelectGame, {}).Item.SelectLevel, "cat");
    EXPECT_TRUE(scene.stages.back()) << "the finished stage stays for the scene change";
}

TEST(GameFrame, AGameThatCannotStartLetsTheChildOut)
{
    // An empty list, JSON null, values the game does not know, a stage with no template, and one with no state.
    for (std::string stages : {"[]", "null", "[9, 7]", "{\"Levels\": 1}", "[2]"}) {
        GameScene scene;
        scene.config.values["testMiniGameStages"] = stages;
        // A transition screen is already up, as in a real scene change. If the failed start left
        // it there it would cover the way out, so the test expects an empty stack.
        scene.transit->Push<ui::transition::MiniGamesTransitionScreen>();
        scene.Frame(3);
        scene.Start();
        scene.Frame(60);
        EXPECT_EQ(scene.transit->StackSize(), 0u) << stages;
        // For "[2]" the level is reported as started before its stage fails. The other lists fail
        // earlier, without that line. In each case the pause button is switched on, so the child
        // can leave.
        auto expected = stages == "[2]" ? Lines{"home shown", "game/level_started cat", "home on"} : Lines{"home shown", "home on"};
        EXPECT_EQ(scene.Events(), expected) << stages;
        EXPECT_EQ(scene.errors.size(), 1u) << stages;
        if (stages == "[]" && !scene.errors.empty())
            EXPECT_EQ(scene.errors[0], "List of testMiniGameStages is empty :(");
    }
}

} // namespace
} // namespace mibble::minigame::testing
