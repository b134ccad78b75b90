/*
 * These tests boot the whole app through a driver and step it in virtual time until the flow
 * reaches a known state, then check what was shown and what was stored. Each test gets an emptied
 * data directory, and a second driver built on that directory within the same test counts as a
 * later start. A driver sits in its own scope wherever the test goes on to read the preferences or
 * start again, so it is gone before that happens. The helpers poll once per frame of 1/60 s and
 * give up after a bound, so a start that hangs fails instead of blocking.
 */
#include "Driver.h"
#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "flow/GameStateMachine.h"
#include "flow/states/OnBoardingState.h"
#include "services/bootstrap/IBootstrapService.h"
#include "ui/screens/loading/LoadScreen.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace mibble;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so it is cleared first in case an earlier run left something behind.
        _data = std::filesystem::temp_directory_path() / ("mibble-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
    }
    void TearDown() override { std::filesystem::remove_all(_data); }

    app::AppOptions Options()
    {
        app::AppOptions options;
        options.dataDir = _data;
        // Nothing creates this file, so the app starts without settings.
        options.settingsFile = _data / "no-settings.json";
        app::ResolveAppOptions(options, "1280x720", TEST_BINARY);
        return options;
    }

    static bool InOnboarding(drive::Driver& driver)
    {
        // The current state can still be null in the first frames, and typeid on a dereferenced
        // null pointer would throw, so the null check has to come first. The typeid comparison
        // matches the exact class, not one derived from it.
        auto* state = driver.App().Services().Resolve<flow::GameStateMachine>().CurrentState().Value();
        return state && typeid(*state) == typeid(flow::OnBoardingState);
    }

    // Virtual seconds from the start until the flow reaches the onboarding; -1 when it never does.
    static double TimeToOnboarding(drive::Driver& driver)
    {
        // The check comes before the wait, so a flow already in the onboarding gives 0. Callers
        // assert a result above 0, which rejects both that and the -1 of a timeout.
        for (double t = 0; t < 30; t += 1.0 / 60) {
            if (InOnboarding(driver))
                return t;
            driver.Wait(1.0 / 60);
        }
        return -1;
    }

    static bool Loading(drive::Driver& driver)
    {
        // The lookup may find no such scene yet, which counts as not loading.
        auto* screens = driver.App().Engine().Scenes().Find("Screens");
        return screens && screens->Root().GetInChildren<ui::LoadScreen>();
    }

    // A scene of the flow, not the screens that stand over every scene, is built and drawn.
    static bool SceneShown(drive::Driver& driver)
    {
        auto& scenes = driver.App().Engine().Scenes();
        auto visible = scenes.Visible();
        // With no visible scene at all, any_of gives false.
        return std::ranges::any_of(visible, [&](engine::Scene* scene) { return !scenes.Lasts(scene->Name()); });
    }

    // Steps frame by frame from the start until the first scene shows, expecting the loading screen over every frame
    // until then, and gone by the frame that scene shows in; the scene's name.
    static std::string LoadScreenHandsOver(drive::Driver& driver)
    {
        // The loading screen gets up to ten frames to appear. If it doesn't, the loop below
        // reports it on its first pass, unless a scene already shows.
        for (int frame = 0; !Loading(driver) && frame < 10; ++frame)
            driver.Wait(1.0 / 60);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            // The scene is tested before the loading screen is required, because in the frame of
            // the handover the screen must already be gone.
            if (SceneShown(driver)) {
                EXPECT_FALSE(Loading(driver)) << "the loading screen still stands over the first scene, frame " << frame;
                return driver.App().Engine().Scenes().Loaded().back()->Name();
            }
            EXPECT_TRUE(Loading(driver)) << "nothing stands at frame " << frame;
            // EXPECT_TRUE doesn't end the function, and ASSERT_TRUE can't be used in one that
            // returns a value. Leaving here gives one failure instead of one for each remaining
            // frame.
            if (!Loading(driver))
                return "";
            driver.Wait(1.0 / 60);
        }
        return "";
    }

    nlohmann::json Preferences()
    {
        std::ifstream in(_data / "preferences.json");
        // With exceptions off, a missing or malformed file gives a discarded value, for which
        // is_object() is false.
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::filesystem::path _data;
};

TEST_F(StartUpTest, WithNoSettingsAndNoNetworkStartUpEndsSoonAfterItsTwoWaits)
{
    drive::Driver driver(Options(), {});
    double reached = TimeToOnboarding(driver);
    ASSERT_GT(reached, 0) << "start-up never finished";
    EXPECT_TRUE(driver.App().Services().Resolve<services::bootstrap::IBootstrapService>().AppBootstrapped());
    // Two fixed waits of 2 s, and at most half a second of its own.
    EXPECT_LE(reached, 4.5);
    RecordProperty("secondsToOnboarding", std::to_string(reached));
}

TEST_F(StartUpTest, TheLoadingScreenStandsUntilTheFirstSceneIsBuiltUnderIt)
{
    {
        drive::Driver driver(Options(), {});
        EXPECT_EQ(LoadScreenHandsOver(driver), "OnBoarding");
        ASSERT_TRUE(driver.Execute("play 11")["ok"]);
        driver.Quit();
    }
    // The first driver went with its scope, so this one starts from the files it left.
    drive::Driver driver(Options(), {});
    EXPECT_EQ(LoadScreenHandsOver(driver), "Main") << "a later start goes straight to the menu";
}

TEST_F(StartUpTest, AnOrderlyQuitKeepsThePackagesAndTheSessionCount)
{
    {
        drive::Driver driver(Options(), {});
        ASSERT_GT(TimeToOnboarding(driver), 0);
    }
    auto stored = Preferences();
    // value() throws on anything but an object, so the type is asserted first.
    ASSERT_TRUE(stored.is_object());
    // The fallback of 0 makes a missing key fail too. Each start adds one: 1 after the first, 2
    // after the second.
    EXPECT_EQ(stored.value("APP_SESSION/NUMBER", 0), 1);
    {
        drive::Driver driver(Options(), {});
        ASSERT_GT(TimeToOnboarding(driver), 0);
    }
    EXPECT_EQ(Preferences().value("APP_SESSION/NUMBER", 0), 2);
}

TEST_F(StartUpTest, GarbageInAStoredEntryOrTheWholeFileDoesNotStopTheStart)
{
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the driver reads it. The file itself is valid JSON, but one entry holds broken JSON as
        // its text and another a number where its sibling has a string. The readable count of 4
        // must still go up to 5.
        std::ofstream(_data / "preferences.json") << R"({"APP_SESSION/NUMBER": 4, "savedKeys/__dic_keys__": "OnBoardingCompleted",
            "savedKeys/OnBoardingCompleted": "{not json", "TIMERS_DICTIONARY_KEY/__dic_keys__": 17})";
        drive::Driver driver(Options(), {});
        ASSERT_GT(TimeToOnboarding(driver), 0);
    }
    EXPECT_EQ(Preferences().value("APP_SESSION/NUMBER", 0), 5) << "what was readable is kept";

    // Opening the file again truncates it, so now the whole file is unreadable.
    std::ofstream(_data / "preferences.json") << "\x01\x02 this is not a preference file";
    drive::Driver driver(Options(), {});
    EXPECT_GT(TimeToOnboarding(driver), 0);
}

} // namespace
