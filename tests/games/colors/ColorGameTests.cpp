/*
 * Plays the colour game through the whole app by sending text commands to a driver, and judges it
 * by what the driver reports back: logged events, started sounds and the tree of items on screen.
 * The fixture gathers events and sounds from each command sent through Run, and the tests clear
 * the sounds at the point from which they want to count. Commands sent straight to the driver may
 * fail without failing the test, and their events and sounds go unrecorded.
 */
#include "Driver.h"
#include "support/PastFirstRun.h"
#include "support/TreeBoxes.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/audio/SoundPool.h"
#include "engine/di/Container.h"
#include "services/audio/SoundSystem.h"
#include "services/pause/PauseManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mibble;
using test_support::Box;
using test_support::FindAll;
using test_support::First;

namespace {

// The sounds the colour game itself starts; none may start while it is paused.
const std::set<std::string> kGameSounds = {"WhatColor", "ChoiceAnimalRightChoice", "ChoiceAnimalFinish", "ChoiceAnimalWrongChoice",
                                           "red", "orange", "yellow", "green", "blue", "purple", "pink", "brown"};

// Each test gets its own booted app, waiting at the main menu with a fixed seed, and its own data
// directory.
class ColorGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's data.
        // The directory is also emptied before the boot, since a run that ended early may have
        // left files under the same id.
        _data = std::filesystem::temp_directory_path() / ("mibble-colors-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_data);
        _driver = test_support::BootPastFirstRun(_data, TEST_BINARY, {.seed = 3});
        Run("until MainMenuScreen");
    }
    void TearDown() override
    {
        // The app has to be gone before its directory is, or it could still read or write there
        // while shutting down.
        _driver.reset();
        std::filesystem::remove_all(_data);
    }

    // Sends one command, fails the test if the driver refuses it, and adds what it reported to
    // events and sounds. Both lists grow over the whole test until someone clears them.
    nlohmann::json Run(const std::string& line)
    {
        auto answer = _driver->Execute(line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer.value("error", "");
        for (const auto& message : answer["log"]) {
            auto text = message.get<std::string>();
            auto action = text.find("<b>Action:</b> ");
            // Log lines without the action mark are no events and are skipped.
            if (action == std::string::npos)
                continue;
            // The mark is 15 characters long, so the name starts right after it and runs to the
            // end of its line.
            std::string event = text.substr(action + 15, text.find('\n', action) - action - 15);
            // The level and step follow on lines of their own, in either order in the message but
            // appended level first: level_step_started with lvl_name color_red and lvl_step
            // FirstFindColor becomes "level_step_started color_red FirstFindColor". A missing key
            // adds nothing, and a value on the last line is cut at the end of the text.
            for (const char* key : {"lvl_name ", "lvl_step "})
                if (auto at = text.find(std::string("\n") + key); at != std::string::npos)
                    event += " " + text.substr(at + std::strlen(key) + 1, text.find('\n', at + 1) - at - std::strlen(key) - 1);
            events.push_back(event);
        }
        for (const auto& sound : answer["sounds"])
            sounds.push_back(sound.get<std::string>());
        return answer;
    }

    // As the driver's home does, but noting only the sounds that start once the pause screen is up.
    void LeaveForTheMenu()
    {
        // A tap may come while the home button does not answer, so it is tried again up to ten
        // times. If the pause screen never comes, the tap on MenuButton below goes through Run and
        // reports it.
        for (int attempt = 0; attempt < 10; ++attempt) {
            _driver->Execute("tap HomeButton");
            if (_driver->Execute("until PauseScreen 1")["ok"])
                break;
        }
        // The pause screen's menu button takes a tap once the screen has settled.
        Run("wait 1");
        Run("tap MenuButton");
        Run("until MainMenuScreen 10");
    }

    std::size_t PauseHandlers()
    {
        // The handler count belongs to the concrete manager and is reached by a cast from the
        // interface; with another implementation in the container the cast would throw
        // std::bad_cast.
        return dynamic_cast<services::pause::PauseManager&>(_driver->App().Services().Resolve<services::pause::IPauseManager>()).HandlerCount();
    }
    std::size_t SoundsInUse() { return _driver->App().Services().Resolve<services::audio::SoundSystem>().Pool().InUse(); }

    std::filesystem::path _data;
    std::unique_ptr<drive::Driver> _driver;
    std::vector<std::string> events;
    std::vector<std::string> sounds;
};

TEST_F(ColorGame, AColourIsPlayedFromItsTileIntoTheNextColourWithItsEventsInOrder)
{
    Run("open ColorMiniGame color_red");
    Run("until HomeButton");
    // Four stages are the three of red and the first of orange, which is why the list ends as
    // orange's second stage starts.
    Run("play 4");
    EXPECT_EQ(events, (std::vector<std::string>{
                          "level_started color_red",
                          "level_step_started color_red FirstFindColor",
                          "level_step_completed color_red FirstFindColor",
                          "level_step_started color_red SpeakOutLoutColor",
                          "level_step_completed color_red SpeakOutLoutColor",
                          "level_step_started color_red SecondFindColor",
                          "level_step_completed color_red SecondFindColor",
                          "level_completed color_red",
                          "level_started color_orange",
                          "level_step_started color_orange FirstFindColor",
                          "level_step_completed color_orange FirstFindColor",
                          "level_step_started color_orange SpeakOutLoutColor",
                      }));
    // Each scene's first question was answered wrongly first, as a child would.
    EXPECT_EQ(std::ranges::count(sounds, "ChoiceAnimalWrongChoice"), 3);
    // The four stages hold three find scenes, two in red and one in orange; six questions make two
    // a scene, and the finish sound comes once a scene.
    EXPECT_EQ(std::ranges::count(sounds, "WhatColor"), 6);
    EXPECT_EQ(std::ranges::count(sounds, "ChoiceAnimalFinish"), 3);
}

TEST_F(ColorGame, APauseAtAnyMomentHoldsTheGameAndEveryStageCanStillBeFinished)
{
    Run("open ColorMiniGame color_blue");
    Run("until HomeButton");
    // Before the first question, mid-video, mid-slide of the second scene, and so on through two colours.
    for (double moment : {0.3, 2.5, 1.2, 0.1, 4.5, 2.9}) {
        Run("wait " + std::to_string(moment));
        // Where the home button or the pause screen does not answer, the round goes on unpaused
        // and still plays its stage.
        if (_driver->Execute("tap HomeButton")["ok"] && _driver->Execute("until PauseScreen 2")["ok"]) {
            // Sounds from before the pause screen came up are legitimate and must not be counted.
            sounds.clear();
            Run("wait 3");
            for (const auto& sound : sounds)
                EXPECT_FALSE(kGameSounds.contains(sound)) << sound << " started while paused, " << moment << " s in";
            Run("tap ContinueButton");
        }
        // Six rounds of one stage each make two colours of three stages, so blue and then purple
        // are each completed once.
        Run("play 1");
    }
    EXPECT_EQ(std::ranges::count(events, std::string("level_completed color_blue")), 1);
    EXPECT_EQ(std::ranges::count(events, std::string("level_completed color_purple")), 1);
}

TEST_F(ColorGame, LeavingForTheMenuAtAnyMomentLeavesNoSoundOrPauseHandlerBehind)
{
    Run("wait 1");
    // Both baselines are taken on the menu after it has had a second to settle, so whatever the
    // menu itself holds cancels out in the comparisons below.
    auto handlers = PauseHandlers();
    auto inUse = SoundsInUse();
    // The first scene before and during its question, the video early and late, the hand-over from the video (whose
    // home button waits for the second scene), that scene's slow slide and its question; a tile of the menu starts
    // its level afresh each time.
    struct Leave {
        int stagesPlayed;
        double moment;
    };
    for (auto [stagesPlayed, moment] : std::vector<Leave>{{0, 0.5}, {0, 3.5}, {1, 2.0}, {1, 6.0}, {2, 0.3}, {2, 1.5}, {2, 7.0}}) {
        Run("open ColorMiniGame color_green");
        Run("until HomeButton");
        if (stagesPlayed)
            Run("play " + std::to_string(stagesPlayed));
        Run("wait " + std::to_string(moment));
        // Dropped here, since the game may rightly have started sounds up to this moment; what
        // LeaveForTheMenu records afterwards is what counts.
        sounds.clear();
        LeaveForTheMenu();
        Run("wait 1");
        for (const auto& sound : sounds)
            EXPECT_FALSE(kGameSounds.contains(sound)) << sound << " started after the child left";
        EXPECT_EQ(PauseHandlers(), handlers) << stagesPlayed << " stages and " << moment << " s in";
        EXPECT_EQ(SoundsInUse(), inUse) << stagesPlayed << " stages and " << moment << " s in";
    }
    // One exit for each of the seven entries above: none goes missing and none is logged twice.
    EXPECT_EQ(std::ranges::count_if(events, [](auto& e) { return e.starts_with("level_exit"); }), 7);
    // The last entry leaves after two stages, so the third is the one under way.
    EXPECT_EQ(events.back(), "level_exit color_green SecondFindColor");
}

TEST_F(ColorGame, TheVideoKeepsItsProportionsOnEveryScreenShapeClearOfTheHomeButtonWithItsCardOnIt)
{
    // Each shape boots afresh: a window is never resized under the user.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{800, 600}, {1280, 1024}, {1600, 720}, {2560, 1080}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        // Reset first, because the assignment alone would boot the new app while the old one is
        // still alive.
        _driver.reset();
        // The data goes into a subdirectory named after the size, so each shape starts without the
        // last one's saves and TearDown still removes them all.
        _driver = test_support::BootPastFirstRun(_data / size, TEST_BINARY, {.size = size, .seed = 3});
        Run("until MainMenuScreen");
        Run("open ColorMiniGame color_red");
        Run("play until ColorSpeakOutLoutContext");
        // Once the word card has popped up, and while it holds.
        Run("wait 1.5");
        auto tree = Run("tree");
        auto video = First(tree, "Screen"), frame = First(tree, "Rim"), home = First(tree, "HomeButton"), card = First(tree, "SpeakOutLoutView");
        // The checks below dereference all four boxes, so a missing one has to end the test here.
        ASSERT_TRUE(video && frame && home && card) << size;
        EXPECT_NEAR(video->w / video->h, 854.0 / 480, 0.01) << size;
        Box window{0, 0, double(w), double(h)};
        EXPECT_TRUE(window.Holds(*frame, 8)) << size;
        EXPECT_FALSE(frame->Meets(*home)) << size;
        // One side is enough, since a window of another shape than the video leaves bars. At
        // 2560x1080 a frame 756 high is about 1345 wide: it passes by its height though it fills
        // little more than half the width.
        EXPECT_TRUE(frame->w >= 0.7 * w || frame->h >= 0.7 * h) << size << ": the card leaves the screen empty";
        EXPECT_TRUE(video->Holds(*card)) << size;
    }
}

TEST_F(ColorGame, TheVideoHandsOverToTheNextSceneWithItsCardStandingOnTheColourNeverABareColour)
{
    Run("open ColorMiniGame color_red");
    Run("play until ColorSpeakOutLoutContext");
    // Past the fade in, whose colour comes over the card.
    for (int step = 0; step < 50 && !FindAll(Run("tree"), "Transit").empty(); ++step)
        Run("wait 0.1");
    // SetUp names no window size, so this has to match the size the app boots with by default.
    Box window{0, 0, 1280, 720};
    // An item that exists but lies outside the window does not count as shown.
    auto shows = [&](const nlohmann::json& tree, const char* name) {
        return std::ranges::any_of(FindAll(tree, name), [&](const auto& item) { return item.box.Meets(window); });
    };
    // Both only ever turn from false to true: covered once a transition colour has been seen,
    // together once the card and the next scene have shared the window with the video's own place
    // gone.
    bool covered = false, together = false;
    // At a tenth of a second a step this watches for at most 20 seconds.
    for (int step = 0; step < 200; ++step) {
        auto tree = Run("tree");
        auto covers = FindAll(tree, "Transit"), cards = FindAll(tree, "Screen");
        bool card = !cards.empty() && cards.back().box.Meets(window);
        bool glade = shows(tree, "sky"), next = shows(tree, "Base") || shows(tree, "Lead");
        together |= card && next && !glade;
        if (covers.empty()) {
            // No colour on screen means either that it has not come yet or that it has cleared;
            // only after it has been seen does its absence end the watch.
            if (covered)
                break;
        } else {
            covered = true;
            // The colour stands under the card, or clears onto the next scene and not onto the video's own place.
            bool cardOnIt = card && cards.back().order > covers.back().order;
            EXPECT_TRUE(cardOnIt || (next && !glade)) << "a bare colour " << step * 0.1 << " s in";
        }
        Run("wait 0.1");
    }
    EXPECT_TRUE(covered);
    EXPECT_TRUE(together) << "the card left before the next scene came";
    // The card may outlast the colour's arrival but not the hand-over itself.
    EXPECT_TRUE(FindAll(Run("tree"), "Screen").empty());
}

} // namespace
