// The shape game through the whole app, touched only as a finger would touch it.
#include "Driver.h"
#include "support/DrivenGameTest.h"
#include "support/TreeBoxes.h"

#include "app/composition/App.h"
#include "engine/di/Container.h"
#include "minigame/progress/SavedGame.h"
#include "services/saving/ISavingService.h"
#include "services/audio/SoundSystem.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

using namespace mibble;

namespace {

// Adds to the driven game fixture what the shape tests need besides: a content list with other
// shape keys, and a search in the gathered log lines.
class FigureGameTest : public test_support::DrivenGameTest {
protected:
    FigureGameTest() : DrivenGameTest("figures") {}

    // The shapes' content keys replaced by `keys`, the other topics' as they are.
    static nlohmann::json ShapeKeys(const nlohmann::json& keys)
    {
        // The test config replaces the whole miniGameLevelContentSet value, so the pack's own list
        // is read and handed back with just the one topic changed.
        std::ifstream file(std::filesystem::path(TEST_PACK) / "config" / "remote_defaults.json");
        auto content = nlohmann::json::parse(file).at("miniGameLevelContentSet");
        for (auto& topic : content)
            if (topic.at("GameType") == 2)
                topic["Levels"] = keys;
        return content;
    }

    // A part of a line is enough, so callers can leave out whatever the log puts around the
    // message.
    bool Logged(const std::string& part) const
    {
        return std::ranges::any_of(logs, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

bool Has(const std::vector<std::string>& list, const std::string& item) { return std::ranges::find(list, item) != list.end(); }

TEST_F(FigureGameTest, ALevelPlaysFromItsTileThroughEveryStageIntoTheNextLevel)
{
    auto driver = Boot("level");
    Run(*driver, "open FigureMiniGame Star");
    // Three stages finish figure_1; the single one after it is the cards of figure_2, which leaves
    // the paired pictures open for the exit below.
    Run(*driver, "play 3");
    Run(*driver, "play 1");
    std::vector<std::string> expected = {
        "level_started figure_1",
        "level_step_started figure_1 Introductory",
        "level_step_completed figure_1 Introductory",
        "level_step_started figure_1 FindFigureCards",
        "level_step_completed figure_1 FindFigureCards",
        "level_step_started figure_1 SearchForPairedPictures",
        "level_step_completed figure_1 SearchForPairedPictures",
        "level_completed figure_1",
        // The introduction played once this visit; the next level starts with the cards, announced no more.
        "level_step_started figure_2 FindFigureCards",
        "level_step_completed figure_2 FindFigureCards",
        "level_step_started figure_2 SearchForPairedPictures",
    };
    // The whole list is compared, so an extra, repeated or misplaced event fails as well as a
    // missing one.
    EXPECT_EQ(events, expected);
    for (const char* sound : {"letsLearnShapes", "findTheMatch", "DrawClickSound", "ChoiceAnimalWrongChoice", "ChoiceAnimalRightChoice",
             "finishJumpLevel", "putTogether", "animalShaker", "cutAnimalShaker", "animal_sound", "ChoiceAnimalFinish"})
        EXPECT_TRUE(Has(sounds, sound)) << sound;
    // The home button wakes once the carousels have slid in.
    Run(*driver, "wait 2");
    Run(*driver, "home");
    // Leaving names the stage under way, not the last one completed.
    EXPECT_EQ(events.back(), "level_exit figure_2 SearchForPairedPictures");
}

TEST_F(FigureGameTest, EveryShapeLevelPlaysFromItsTileIntoTheNextOne)
{
    // The order matters: each shape's successor here is the level expected to be selected after
    // it.
    const std::vector<std::string> levels = {"Star", "Circle", "Rhombus", "Triangle", "Square", "Rectangle", "Heart", "Plus"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i]);
        events.clear();
        sounds.clear();
        // A new app for each shape means a new visit, so the introduction plays again and three
        // stages always finish the first level.
        auto driver = Boot("every-" + levels[i]);
        Run(*driver, "open FigureMiniGame " + levels[i]);
        Run(*driver, "play 3");
        // The number counts the levels played in this visit and not the shape, so it is figure_1
        // whichever tile was opened.
        EXPECT_TRUE(Has(events, "level_completed figure_1"));
        EXPECT_TRUE(Has(sounds, "ChoiceAnimalWrongChoice")) << "the cards were played with a wrong guess";
        // The events give only the level's number, so the shape that follows is read from the
        // saved selection.
        auto& selected = driver->App().Services().Resolve<services::saving::ISavingService>().GetPackage<minigame::SelectGameLevel>(
            minigame::kCurrentSelectGame, {});
        // After the last shape the first comes again.
        EXPECT_EQ(selected.Item.SelectLevel, levels[(i + 1) % levels.size()]);
        Run(*driver, "wait 1");
        EXPECT_EQ(events.back(), "level_step_started figure_2 FindFigureCards");
    }
}

TEST_F(FigureGameTest, AStagePickedPastTheShortenedListStillPlaysWhenTheIntroductionLeavesIt)
{
    // As the events below show, 0 stands for the introduction, 1 for the cards and 2 for the
    // paired pictures; here the introduction comes second.
    auto driver = Boot("second-intro", {.config = {{"figureMiniGameStages", {1, 0, 2}}}});
    Run(*driver, "open FigureMiniGame Star");
    // Three stages of the first level and the cards of the second, where the introduction no
    // longer appears.
    Run(*driver, "play 4");
    std::vector<std::string> expected = {
        "level_started figure_1",
        "level_step_started figure_1 FindFigureCards",
        "level_step_completed figure_1 FindFigureCards",
        "level_step_started figure_1 Introductory",
        "level_step_completed figure_1 Introductory",
        // Picked at index 2 of 1, 0, 2; the introduction then leaves, and the list is 1, 2.
        "level_step_started figure_1 SearchForPairedPictures",
        "level_step_completed figure_1 SearchForPairedPictures",
        "level_completed figure_1",
        "level_step_started figure_2 FindFigureCards",
        "level_step_completed figure_2 FindFigureCards",
        "level_step_started figure_2 SearchForPairedPictures",
    };
    EXPECT_EQ(events, expected);
}

TEST_F(FigureGameTest, AListOfTheIntroductionAlonePlaysItEveryLevel)
{
    // Dropping the introduction after its first play would leave this list empty, so here it has
    // to stay.
    auto driver = Boot("intro-only", {.config = {{"figureMiniGameStages", {0}}}});
    Run(*driver, "open FigureMiniGame Star");
    // With one stage a level, three plays reach figure_3.
    Run(*driver, "play 3");
    for (const char* level : {"figure_1", "figure_2", "figure_3"})
        EXPECT_TRUE(Has(events, std::string("level_step_started ") + level + " Introductory")) << level;
}

TEST_F(FigureGameTest, ShapesThePackCannotDrawAreLeftOutAndCarouselsOfOneShapeEndAtOnce)
{
    // Of the three keys one has no picture and one is a repeat, which leaves a single shape, too
    // few for a pair of carousels.
    auto driver = Boot("one-shape", {.config = {{"figureMiniGameStages", {0, 2}}, {"miniGameLevelContentSet", ShapeKeys({"Star", "Nope", "Star"})}}});
    Run(*driver, "open FigureMiniGame Star");
    // The second stage ends without anything to play, yet still counts as played and completes the
    // level.
    Run(*driver, "play 2");
    EXPECT_TRUE(Logged("The shape 'Nope' has no picture entry and is left out"));
    EXPECT_TRUE(Logged("The carousel leaves out the shape 'Nope'"));
    EXPECT_TRUE(Logged("The paired-pictures stage has 1 shape(s) to show and ends"));
    EXPECT_TRUE(Has(events, "level_completed figure_1"));
}

TEST_F(FigureGameTest, ThePairedPicturesFramesComeIntoViewWithACardInEachWindow)
{
    using test_support::FindAll;
    auto driver = Boot("frames");
    Run(*driver, "open FigureMiniGame Star");
    // Past the introduction and the cards, so the watch starts with the paired pictures.
    Run(*driver, "play 2");
    test_support::Box window{0, 0, 1280, 720};
    // Without this the test would pass even if no frame ever came into the window.
    bool seen = false;
    // Through the slide in and the opening spin.
    for (int step = 0; step < 40; ++step) {
        auto tree = Run(*driver, "tree");
        auto patterns = FindAll(tree, "Pattern");
        for (const char* name : {"LeftCarouselFrame", "RightCarouselFrame"})
            for (const auto& frame : FindAll(tree, name)) {
                // A frame still outside the window may be empty, as nobody sees it.
                if (!frame.box.Meets(window))
                    continue;
                seen = true;
                // Any card touching the frame will do, whichever carousel it belongs to.
                EXPECT_TRUE(std::ranges::any_of(patterns, [&](const auto& card) { return frame.box.Meets(card.box); }))
                    << name << " is empty " << step * 0.05 << " s in";
            }
        Run(*driver, "wait 0.05");
    }
    EXPECT_TRUE(seen);
}

TEST_F(FigureGameTest, TapsDuringTheCardsPreviewAreIgnored)
{
    auto driver = Boot("preview");
    Run(*driver, "open FigureMiniGame Star");
    Run(*driver, "play 1");
    // Lands within the preview, while the wait of 2.5 after the two taps outlasts it.
    Run(*driver, "wait 1.2");
    sounds.clear();
    Run(*driver, "tap FigureCard0");
    Run(*driver, "tap FigureCard3");
    Run(*driver, "wait 2.5");
    EXPECT_FALSE(Has(sounds, "DrawClickSound"));
    auto tree = Run(*driver, "tree");
    // An item named Figure is taken as the sign of a card lying face up.
    for (auto& node : tree["nodes"])
        EXPECT_NE(node["name"], "Figure") << "every card lies face down after the preview";
    Run(*driver, "tap FigureCard0");
    Run(*driver, "wait 0.6");
    // The same card answers now, so the silence before came from the preview and not from a tap
    // that missed.
    EXPECT_TRUE(Has(sounds, "DrawClickSound"));
}

// What pausing or leaving interrupts: moments in the introduction's prompt and wait, in the cards' preview, in a
// card's turn, and in the carousels' spin, hint and win.
struct Moment {
    // The name also goes into the name given to Boot, so two moments must not share one.
    const char* name;
    std::vector<std::string> before;
};

std::vector<Moment> Moments()
{
    // The commands run right after the level opens. "play 1" gets past the introduction and "play
    // 2" past the cards as well, and each wait counts from there; the 3.5 before a card is tapped
    // lets the preview end first.
    return {
        {"prompt", {"wait 1.5"}},
        {"introduction's wait", {"wait 4.5"}},
        {"cards' preview", {"play 1", "wait 1.5"}},
        {"card turning", {"play 1", "wait 3.5", "tap FigureCard0"}},
        {"two cards open", {"play 1", "wait 3.5", "tap FigureCard0", "wait 1", "tap FigureCard5", "wait 0.1"}},
        {"spin", {"play 2", "wait 1.5"}},
        {"hint and swipe", {"play 2", "wait 4", "tap 840 380"}},
    };
}

// The pause screen comes once the home button takes taps again after a change of stage.
void Pause(drive::Driver& driver)
{
    // The tries go straight to the driver because a refused one is expected; only twenty failures
    // in a row fail the test.
    for (int tries = 0; tries < 20; ++tries) {
        driver.Execute("tap HomeButton");
        if (driver.Execute("until PauseScreen 0.3")["ok"])
            return;
    }
    ADD_FAILURE() << "the pause screen never came";
}

TEST_F(FigureGameTest, AfterAPauseAtAnyMomentTheLevelStillPlaysToItsEnd)
{
    for (const auto& moment : Moments()) {
        SCOPED_TRACE(moment.name);
        // The count of completed stages further down is taken from events, so those of the
        // previous moment have to go.
        events.clear();
        auto driver = Boot(std::string("pause-") + moment.name);
        Run(*driver, "open FigureMiniGame Star");
        for (const auto& line : moment.before)
            Run(*driver, line);
        Pause(*driver);
        sounds.clear();
        Run(*driver, "wait 3");
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(sounds.empty()) << "nothing starts while paused, yet " << sounds.front();
        Run(*driver, "tap ContinueButton");
        // Plays just what is left of the three stages: after "play 2" two are completed and one
        // remains, while a pause in the prompt leaves all three.
        Run(*driver, "play " + std::to_string(3 - Count("level_step_completed")));
        EXPECT_EQ(Count("level_completed figure_1"), 1);
    }
}

TEST_F(FigureGameTest, LeavingAtAnyMomentLeavesNoSoundOrListenerBehind)
{
    for (const auto& moment : Moments()) {
        SCOPED_TRACE(moment.name);
        auto driver = Boot(std::string("leave-") + moment.name);
        // Taken on the menu before the level opens, as the number of sources to come back to.
        std::size_t menu = SourcesInUse(*driver);
        Run(*driver, "open FigureMiniGame Star");
        for (const auto& line : moment.before)
            Run(*driver, line);
        Pause(*driver);
        Run(*driver, "tap MenuButton");
        Run(*driver, "until MainMenuScreen");
        // Gives sounds that were already running time to end before the sources are counted.
        Run(*driver, "wait 3");
        EXPECT_EQ(SourcesInUse(*driver), menu);
        // A pause handler or a pointer listener left behind would be reached here, on a destroyed object.
        Run(*driver, "focus off");
        Run(*driver, "focus on");
        Run(*driver, "tap 640 360");
        Run(*driver, "wait 1");
    }
}

} // namespace
