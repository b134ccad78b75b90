// The letter game through the whole app, touched only as a finger would touch it.
#include "Driver.h"
#include "support/DrivenGameTest.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "games/letters/lesson/LearnLetterContext.h"
#include "services/audio/SoundSystem.h"

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

using namespace mibble;

namespace {

// The helpers build on one another: one stroke, the whole letter, the puzzle on screen, one half
// held, the next button. Each ASSERT in them returns only from its own helper, not from the test
// that called it. The steps are public because the lambdas in Moments call them from outside the
// class.
class LetterGameTest : public test_support::DrivenGameTest {
protected:
    LetterGameTest() : DrivenGameTest("letters") {}

    // Gives null while the scene is not open or holds no lesson, so callers run "until
    // LearnLetterContext" first. If several lessons are found at once, the last in the list is
    // taken.
    static games::letters::LearnLetterContext* Lesson(drive::Driver& driver)
    {
        auto* scene = driver.App().Engine().Scenes().Find("LetterMiniGame");
        if (!scene)
            return nullptr;
        std::vector<games::letters::LearnLetterContext*> found;
        scene->Root().GetAllInChildren(found);
        return found.empty() ? nullptr : found.back();
    }

    // Needs the scene to be open already. The pixel size is asked for at each call, so the same
    // helper serves every screen size a test boots with.
    static glm::vec2 Screen(drive::Driver& driver, glm::vec3 world)
    {
        auto* scene = driver.App().Engine().Scenes().Find("LetterMiniGame");
        auto* camera = scene->Root().Find("Camera")->Get<engine::Camera>();
        return camera->WorldToScreen(world, driver.App().Ports().display->PixelSize());
    }

public:
    // Presses at the stroke being waited for and runs `share` of the way along it, one frame a point.
    void TraceSome(drive::Driver& driver, float share, bool lift)
    {
        Run(driver, "until LearnLetterContext");
        auto* lesson = Lesson(driver);
        ASSERT_TRUE(lesson);
        // Polls for at most 200 × 0.1 = 20 s of waits. The loop also ends when that time runs out,
        // so the path is asserted separately below.
        for (int i = 0; i < 200 && !lesson->DrawPart().AcceptsTouches(); ++i)
            Run(driver, "wait 0.1");
        auto* stroke = lesson->DrawPart().CurrentPath();
        ASSERT_TRUE(stroke);
        // Scales the last index, not the count, and rounds down: with 11 points a share of 0.5
        // gives int(10 × 0.5) = 5, so points 0 to 5 are visited, and a share of 1 gives 10, the
        // final point. The stroke must have at least one point, as the subtraction is unsigned.
        std::size_t last = std::size_t(float(stroke->PointCount() - 1) * share);
        auto at = [&](std::size_t i) { return Screen(driver, stroke->Point(i).Position()); };
        Run(driver, fmt::format("down 0 {} {}", at(0).x, at(0).y));
        // Starts again at point 0, so at least one move follows the press even when the share is
        // so small that `last` is 0.
        for (std::size_t i = 0; i <= last; ++i)
            Run(driver, fmt::format("move 0 {} {}", at(i).x, at(i).y));
        // Without the lift, finger 0 stays down when the helper returns, and the caller has to
        // send "up 0" itself.
        if (lift)
            Run(driver, "up 0");
    }

public:
    // Traces every stroke of the letter, one after another.
    void AllStrokes(drive::Driver& driver)
    {
        Run(driver, "until LearnLetterContext");
        auto* lesson = Lesson(driver);
        ASSERT_TRUE(lesson);
        // The context can be there before its letter is, so this waits up to 20 s for one before
        // its strokes are listed.
        for (int i = 0; i < 200 && !lesson->DrawPart().Letter(); ++i)
            Run(driver, "wait 0.1");
        auto* letter = lesson->DrawPart().Letter();
        for (auto* stroke : letter->DrawPaths()) {
            // The ink may be full before the loop has gone through the list, for example when a
            // test has already traced part or all of the letter. TraceSome insists on a current
            // path, so no further stroke is asked of it then. This also lets AllStrokes be called
            // again on a finished letter.
            if (letter->Ink()->Coverage() >= 1)
                return;
            // TraceSome follows the part's own current path, not `stroke`; the loop sets how many
            // strokes are tried at most.
            TraceSome(driver, 1, true);
            // Waits up to 100 × 0.05 = 5 s for the part to move on from this stroke. Without it
            // the next round could press along the same path again.
            for (int i = 0; i < 100 && lesson->DrawPart().CurrentPath() == stroke; ++i)
                Run(driver, "wait 0.05");
        }
    }
    // Returns as soon as the puzzle's node is active, which is earlier than the moment its halves
    // can be taken. Tests that wait a set time afterwards measure it from here.
    void UntilPuzzle(drive::Driver& driver)
    {
        AllStrokes(driver);
        auto* lesson = Lesson(driver);
        ASSERT_TRUE(lesson);
        for (int i = 0; i < 200 && !lesson->DividePart().GetNode().ActiveInHierarchy(); ++i)
            Run(driver, "wait 0.1");
    }
    // Returns with finger 0 still down on the half, so the caller decides when to drop it with "up
    // 0".
    void HoldHalf(drive::Driver& driver)
    {
        auto* lesson = Lesson(driver);
        ASSERT_TRUE(lesson);
        // After a drop, the puzzle may not take touches again at once, so a second call waits here
        // for up to 20 s.
        for (int i = 0; i < 200 && !lesson->DividePart().AcceptsTouches(); ++i)
            Run(driver, "wait 0.1");
        auto& parts = lesson->DividePart().Parts();
        // Skips empty entries and halves already home, so a call made after the first half is in
        // place picks the other one.
        auto loose = std::ranges::find_if(parts, [](const auto& p) { return p && !p->IsPartOnPlace(); });
        ASSERT_NE(loose, parts.end());
        auto& half = **loose;
        auto* picture = half.GetNode().GetInChildren<engine::SpriteRenderer>();
        auto rect = *picture->LocalRect();
        // Takes the middle of the picture's own rectangle, since the node's origin need not be its
        // centre: corners (-1, 0) and (3, 2) give (1, 1). The final 1 makes the matrix apply its
        // translation as well.
        glm::vec3 centre = picture->GetNode().WorldMatrix() * glm::vec4((rect.first + rect.second) / 2.0f, 0, 1);
        auto at = Screen(driver, centre);
        Run(driver, fmt::format("down 0 {} {}", at.x, at.y));
        // A move of 30 pixels to the right turns the press into a drag.
        Run(driver, fmt::format("move 0 {} {}", at.x + 30, at.y));
    }
    void UntilNextButton(drive::Driver& driver)
    {
        UntilPuzzle(driver);
        // Each half is dropped only 30 pixels from where it was taken, so getting home is left to
        // the puzzle.
        for (int half = 0; half < 2; ++half) {
            HoldHalf(driver);
            Run(driver, "up 0");
        }
        Run(driver, "until NextButton 30");
    }

};

TEST_F(LetterGameTest, AllTwentySixLettersArePlayedByTouchInOrderWithOneLevelStart)
{
    for (const char* size : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(size);
        // The list belongs to the fixture, not to the driver, so it is emptied before the second
        // screen size is counted.
        events.clear();
        auto driver = Boot(std::string("all-") + size, {.size = size});
        Run(*driver, "open LetterMiniGame A");
        Run(*driver, "play 26");
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            EXPECT_EQ(Count(std::string("level_completed letter_") + letter), 1) << letter;
        EXPECT_EQ(Count("level_started letter_A"), 1);
        // Counts starts of any letter. The line above looks only at A and would not notice an
        // extra start announced for B or later.
        EXPECT_EQ(std::ranges::count_if(events, [](const auto& e) { return e.starts_with("level_started"); }), 1);
        // After Z the game goes round to A.
        EXPECT_EQ(events.back(), "level_step_started letter_A LearnLetter");
    }
}

TEST_F(LetterGameTest, OnlyTheFirstLessonOfAVisitHearsTheIntroduction)
{
    auto driver = Boot("intro");
    Run(*driver, "open LetterMiniGame A");
    Run(*driver, "play 2");
    EXPECT_EQ(std::ranges::count(sounds, "LetsLearnLetters"), 1);
    // One per lesson played, which shows that the second lesson ran as far as its puzzle while the
    // introduction stayed at one.
    EXPECT_EQ(std::ranges::count(sounds, "LetterPutBack"), 2);
}

// The pause screen comes once the home button takes taps.
void Pause(drive::Driver& driver)
{
    // Uses Execute and reads the reply, because a tap that comes too early is expected and simply
    // leads to another try, 40 at most.
    for (int tries = 0; tries < 40; ++tries) {
        driver.Execute("tap HomeButton");
        if (driver.Execute("until PauseScreen 0.3")["ok"])
            return;
    }
    ADD_FAILURE() << "the pause screen never came";
}

// The name goes into the trace and the boot name. `reach` is called right after "open", on a
// lesson that has just begun.
struct Moment {
    const char* name;
    std::function<void(LetterGameTest&, drive::Driver&)> reach;
};

std::vector<Moment> Moments()
{
    using T = LetterGameTest;
    using D = drive::Driver;
    // Listed in the order of the lesson. The comma operator runs left to right, so each wait
    // counts from the end of the helper before it. "mid-stroke" and "half held" come back with the
    // finger still down.
    return {
        {"sliding in", [](T& t, D& d) { t.Run(d, "wait 0.3"); }},
        {"introduction", [](T& t, D& d) { t.Run(d, "wait 2.5"); }},
        {"mid-stroke", [](T& t, D& d) { t.TraceSome(d, 0.5f, false); }},
        {"between strokes", [](T& t, D& d) { t.TraceSome(d, 1, true), t.Run(d, "wait 0.2"); }},
        {"glyph spinning", [](T& t, D& d) { t.AllStrokes(d), t.Run(d, "wait 1.2"); }},
        {"picture shaking", [](T& t, D& d) { t.UntilPuzzle(d), t.Run(d, "wait 0.8"); }},
        {"halves apart", [](T& t, D& d) { t.UntilPuzzle(d), t.Run(d, "wait 1.25"); }},
        {"half held", [](T& t, D& d) { t.UntilPuzzle(d), t.HoldHalf(d); }},
        {"next button", [](T& t, D& d) { t.UntilNextButton(d); }},
    };
}

TEST_F(LetterGameTest, AfterAPauseAtAnyMomentTheLessonStillPlaysToItsEnd)
{
    for (const auto& moment : Moments()) {
        SCOPED_TRACE(moment.name);
        events.clear();
        auto driver = Boot(std::string("pause-") + moment.name);
        Run(*driver, "open LetterMiniGame A");
        moment.reach(*this, *driver);
        Pause(*driver);
        // Lifts the finger during the pause, for the moments that left it down. It is sent for
        // every moment, so the tests need not know which ones those are.
        driver->Execute("up 0");
        // Emptied only after the pause screen is up, so sounds from before the pause are not held
        // against it.
        sounds.clear();
        Run(*driver, "wait 3");
        // The message is built only when the check fails, that is when the list has an entry, so
        // front() is never called on an empty list.
        EXPECT_TRUE(sounds.empty()) << "nothing starts while paused, yet " << sounds.front();
        Run(*driver, "tap ContinueButton");
        // A lesson paused near its end may already have reported its completion. Playing on is
        // needed only while that event is still outstanding.
        if (Count("level_completed letter_A") == 0)
            Run(*driver, "play 1");
        EXPECT_EQ(Count("level_completed letter_A"), 1);
    }
}

TEST_F(LetterGameTest, LeavingAtAnyMomentLeavesNoSoundOrListenerBehind)
{
    for (const auto& moment : Moments()) {
        SCOPED_TRACE(moment.name);
        auto driver = Boot(std::string("leave-") + moment.name);
        // Taken in the menu before the lesson opens, so sources the menu itself holds are not
        // counted as left behind.
        std::size_t menu = SourcesInUse(*driver);
        Run(*driver, "open LetterMiniGame A");
        moment.reach(*this, *driver);
        Pause(*driver);
        driver->Execute("up 0");
        Run(*driver, "tap MenuButton");
        Run(*driver, "until MainMenuScreen");
        // Gives fading or delayed sounds time to end before the sources are compared.
        Run(*driver, "wait 3");
        EXPECT_EQ(SourcesInUse(*driver), menu);
        // A pause handler or a pointer listener left behind would be reached here, on a destroyed object.
        Run(*driver, "focus off");
        Run(*driver, "focus on");
        Run(*driver, "down 0 640 360");
        Run(*driver, "move 0 700 400");
        Run(*driver, "up 0");
        Run(*driver, "wait 1");
    }
}

// Shots of every part of the lesson on three screen shapes, for a person to look at, in the test's temporary folder.
TEST_F(LetterGameTest, TheLessonOnEveryScreenShape)
{
    for (const char* size : {"1280x720", "1024x768", "1600x720"}) {
        auto driver = Boot(std::string("shots-") + size, {.size = size});
        auto shot = [&](const std::string& what) {
            // Names look like letters-1280x720-1-guide.png, so the shots of different sizes lie
            // side by side without overwriting one another.
            Run(*driver, "shot " + (std::filesystem::path(::testing::TempDir()) / (std::string("letters-") + size + "-" + what + ".png")).string());
        };
        Run(*driver, "open LetterMiniGame O");
        Run(*driver, "until LearnLetterContext");
        Run(*driver, "wait 3.5");
        shot("1-guide");
        // The finger stays down so that the shot shows a stroke in progress; the lift comes after
        // it.
        TraceSome(*driver, 0.4f, false);
        shot("2-tracing");
        Run(*driver, "up 0");
        // The part-traced stroke is pressed again from its first point if it is still the current
        // one.
        AllStrokes(*driver);
        Run(*driver, "wait 1.3");
        shot("3-spin");
        // The letter is already traced here, so the call to AllStrokes inside returns early and
        // only the wait for the puzzle remains.
        UntilPuzzle(*driver);
        Run(*driver, "wait 0.5");
        shot("4-shake");
        // Together with the 0.5 s before the previous shot this is 1.4 s after the puzzle
        // appeared, a little later than the 1.25 s of the "halves apart" moment.
        Run(*driver, "wait 0.9");
        shot("5-apart");
        HoldHalf(*driver);
        Run(*driver, "wait 0.3");
        shot("6-dragging");
        Run(*driver, "up 0");
        // The first half was dropped just above, so this waits until touches are taken again and
        // then holds the other one.
        HoldHalf(*driver);
        Run(*driver, "up 0");
        Run(*driver, "wait 0.7");
        shot("7-finish");
        Run(*driver, "until NextButton 30");
        shot("8-next");
    }
}

} // namespace
