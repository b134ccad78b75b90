// The number game through the whole app, touched only as a finger would touch it.
#include "Driver.h"
#include "support/DrivenGameTest.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "games/numbers/counting/CountNumberItem.h"
#include "games/tracing/part/DrawLetterPart.h"
#include "services/audio/SoundSystem.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

using namespace mibble;

namespace {

// Trace and CountAll are two halves of one lesson, in that order, each stopping where "play" would
// go on, so tests can step in between them. FAIL and ASSERT leave only the helper, not the test.
class NumberGameTest : public test_support::DrivenGameTest {
protected:
    NumberGameTest() : DrivenGameTest("numbers") {}

    // The tracing of the lesson on screen, when it waits for a finger.
    static games::tracing::DrawLetterPart* Tracing(drive::Driver& driver)
    {
        auto* scene = driver.App().Engine().Scenes().Find("NumberMiniGame");
        if (!scene)
            return nullptr;
        std::vector<games::tracing::DrawLetterPart*> parts;
        scene->Root().GetAllInChildren(parts);
        // All three conditions are needed: a part may be unfinished yet not take touches, or have
        // no path to follow yet. With several parts, the first one ready is returned.
        for (auto* part : parts)
            if (!part->IsComplete() && part->AcceptsTouches() && part->CurrentPath())
                return part;
        return nullptr;
    }

    // Traces every stroke of the numeral with a steady finger along its dots and stops there, where `play` would
    // go on to the end of the lesson.
    void Trace(drive::Driver& driver)
    {
        auto* scene = driver.App().Engine().Scenes().Find("NumberMiniGame");
        ASSERT_TRUE(scene);
        auto& camera = *scene->Root().Find("Camera")->Get<engine::Camera>();
        auto screen = driver.App().Ports().display->PixelSize();
        // Each round either waits or traces one stroke, so 400 bounds both together. The part is
        // asked for afresh every time, since the one waiting for a finger can change between
        // rounds.
        for (int waited = 0; waited < 400; ++waited) {
            auto* part = Tracing(driver);
            if (!part) {
                std::vector<games::tracing::DrawLetterPart*> parts;
                scene->Root().GetAllInChildren(parts, true);
                // No part being ready means either that one is still getting ready or that all are
                // done, and this tells the two apart. The empty check matters because all_of is
                // true for an empty list, so Trace would otherwise return before the tracing had
                // begun.
                if (!parts.empty() && std::ranges::all_of(parts, [](auto* p) { return p->IsComplete(); }))
                    return;
                Run(driver, "wait 0.1");
                continue;
            }
            auto& path = *part->CurrentPath();
            auto at = [&](std::size_t i) {
                auto p = camera.WorldToScreen(path.Point(i).Position(), screen);
                return std::to_string(p.x) + " " + std::to_string(p.y);
            };
            // The press is at the first point, and the moves go on from the second. The finger
            // comes down and up once for each path.
            Run(driver, "down 0 " + at(0));
            for (std::size_t i = 1; i < path.PointCount(); ++i)
                Run(driver, "move 0 " + at(i));
            Run(driver, "up 0");
            // Gives the part time to take in the finished stroke before the next round asks for
            // its current path.
            Run(driver, "wait 0.2");
        }
        FAIL() << "the tracing never ended";
    }

    // Taps the things to count, one by one as they can be tapped, until the next button is there.
    void CountAll(drive::Driver& driver)
    {
        auto* scene = driver.App().Engine().Scenes().Find("NumberMiniGame");
        ASSERT_TRUE(scene);
        auto& camera = *scene->Root().Find("Camera")->Get<engine::Camera>();
        auto screen = driver.App().Ports().display->PixelSize();
        for (int step = 0; step < 600; ++step) {
            // Checked before the items are, so no more taps are sent once the button shows.
            if (auto* next = scene->Root().GetScene().Root().Find("Canvas/NextButton"); next && next->ActiveInHierarchy())
                return;
            std::vector<games::numbers::CountNumberItem*> items;
            scene->Root().GetAllInChildren(items);
            // The items are gathered again each round and only one is tapped, because a tap
            // changes which of them can be tapped next.
            auto item = std::ranges::find_if(items, [](auto* i) { return i->Tappable(); });
            if (item == items.end()) {
                Run(driver, "wait 0.1");
                continue;
            }
            auto p = camera.WorldToScreen((*item)->GetNode().WorldPosition(), screen);
            Run(driver, "tap " + std::to_string(p.x) + " " + std::to_string(p.y));
        }
        FAIL() << "the next button never came";
    }

};


} // namespace

TEST_F(NumberGameTest, ALessonTracesCountsAndMovesOnToTheNextNumeralAndTheLastToTheFirst)
{
    auto driver = Boot("level");
    Run(*driver, "open NumberMiniGame 9");
    // Two lessons from 9 go through 9 and 10, and the list below ends with the start of 1, which
    // shows the wrap-around.
    Run(*driver, "play 2");
    std::vector<std::string> expected = {
        "level_started number_9",
        "level_step_started number_9 LearnNumber",
        "level_step_completed number_9 LearnNumber",
        "level_completed number_9",
        // Later levels of the visit are not announced again.
        "level_step_started number_10 LearnNumber",
        "level_step_completed number_10 LearnNumber",
        "level_completed number_10",
        "level_step_started number_1 LearnNumber",
    };
    // The whole list is compared, so an extra, missing or misplaced event fails too.
    EXPECT_EQ(events, expected);
    for (const char* sound : {"LetsLearnNumbers", "TheNumber", "DrawItemPronounce", "DrawLetterSound", "ChoiceAnimalRightChoice",
             "ChoiceAnimalFinish", "greate_you_doing_wall", "starAudio", "startJumpAudio", "DragPartInstallSound",
             "partical_sound", "finishJumpLevel"})
        EXPECT_GT(std::ranges::count(sounds, sound), 0) << sound;
    EXPECT_EQ(std::ranges::count(sounds, std::string("LetsLearnNumbers")), 1) << "the welcome belongs to the visit's first lesson";
}

TEST_F(NumberGameTest, EveryNumeralIsTracedAndCountedToTheEndOnBothScreenShapes)
{
    for (const char* size : {"1024x768", "1280x720"}) {
        auto driver = Boot(std::string("all-") + size, {.size = size});
        Run(*driver, "open NumberMiniGame 1");
        Run(*driver, "play 10");
        // Asked without a numeral, so the completions of all ten are added up.
        EXPECT_EQ(Count("level_completed"), 10) << size;
        // The list outlives the driver; without this the second size would count 20.
        events.clear();
    }
}

TEST_F(NumberGameTest, AnEarlyPressEndsTheLessonOnceAndTheCountdownEndsWithIt)
{
    auto driver = Boot("early");
    Run(*driver, "open NumberMiniGame 1");
    Run(*driver, "until DrawLetterPart 30");
    Trace(*driver);
    CountAll(*driver);
    Run(*driver, "tap NextButton");
    // Long enough for a countdown still running to end the lesson a second time; the checks below
    // would then see another completed step or a later lesson.
    Run(*driver, "wait 8");
    EXPECT_EQ(Count("level_step_completed"), 1);
    EXPECT_EQ(events.back(), "level_step_started number_2 LearnNumber") << "the next lesson is still running";
}

TEST_F(NumberGameTest, PausingAtAnyMomentLeavesTheLessonToBeFinished)
{
    // Moments into the tracing, and then into the counting and its end, once the numeral is traced.
    struct Moment {
        bool traced;
        // Counted from the first sight of the tracing part, or from the end of Trace when `traced`
        // is set.
        double seconds;
    };
    for (Moment moment : {Moment{false, 1.0}, {false, 5.0}, {true, 0.3}, {true, 2.0}, {true, 4.0}, {true, 9.0}}) {
        // Tenths of a second keep the names apart without a dot: traced and 2.0 s gives
        // "pause-120".
        auto driver = Boot("pause-" + std::to_string(moment.traced) + std::to_string(static_cast<int>(moment.seconds * 10)));
        Run(*driver, "open NumberMiniGame 2");
        Run(*driver, "until DrawLetterPart 30");
        if (moment.traced)
            Trace(*driver);
        Run(*driver, "wait " + std::to_string(moment.seconds));
        Run(*driver, "tap HomeButton");
        Run(*driver, "until ContinueButton 5");
        Run(*driver, "wait 3");
        Run(*driver, "tap ContinueButton");
        // Plays whatever is left of the lesson after the pause, so a lesson that could not go on
        // shows up as a missing completion.
        Run(*driver, "play 1");
        EXPECT_EQ(Count("level_completed number_2"), 1) << "paused " << moment.seconds << " s into the " << (moment.traced ? "counting" : "tracing");
        events.clear();
    }
}

TEST_F(NumberGameTest, LeavingForTheMenuAtAnyMomentLeavesNoSoundTaskOrHandlerBehind)
{
    // One app serves all the moments, unlike the pause test, so anything left behind would add up
    // from round to round.
    auto driver = Boot("leave");
    auto baseline = SourcesInUse(*driver);
    auto tasks = driver->App().Engine().Tasks().WaitingCount();
    // Moments into the tracing, and then into the counting and its end, once the numeral is traced.
    struct Moment {
        bool traced;
        double seconds;
    };
    for (Moment moment : {Moment{false, 1.0}, {false, 4.0}, {true, 0.3}, {true, 1.5}, {true, 3.0}, {true, 6.0}, {true, 10.0}}) {
        Run(*driver, "open NumberMiniGame 3");
        Run(*driver, "until DrawLetterPart 30");
        if (moment.traced)
            Trace(*driver);
        Run(*driver, "wait " + std::to_string(moment.seconds));
        Run(*driver, "home");
        Run(*driver, "wait 2");
        EXPECT_EQ(SourcesInUse(*driver), baseline) << "left " << moment.seconds << " s into the " << (moment.traced ? "counting" : "tracing");
        // The allowance of two is for the whole test, not for each round: one task left behind per
        // visit would pass it on the third.
        EXPECT_LE(driver->App().Engine().Tasks().WaitingCount(), tasks + 2);
        // A pause handler left behind would be called here, after its lesson has gone.
        Run(*driver, "focus off");
        Run(*driver, "focus on");
    }
    // One exit for each of the seven moments above, including those late in the counting; the
    // number has to change along with the list.
    EXPECT_EQ(Count("level_exit number_3 LearnNumber"), 7) << "each leave is told once";
}
