/*
 * Leaves or pauses stages at many different moments and checks that nothing goes on behind the
 * child's back. Both tests walk the same table of moments: one goes home and compares sounds,
 * audio sources and waiting tasks with a baseline from the menu, the other opens the pause menu,
 * waits and then plays on.
 */
#include "WordWorld.h"

#include <algorithm>

namespace mibble::games::words::testing {
namespace {

// The field after counts seconds from the stage's appearance, and the taps follow it. The leaving
// test waits 0.9 seconds after each tap, so two taps at 2 seconds would mean leaving at about 3.8.
struct Moment {
    const char* stages;
    const char* stage;
    double after;
    // Taps a child makes before leaving, screen pixels from the top left.
    std::vector<std::pair<int, int>> taps;
};

// Rows with the same stage list stand together because the leaving test builds a new app each time
// the list changes. These 15 rows need seven apps; mixing them would cost more.
const std::vector<Moment>& Moments()
{
    static const std::vector<Moment> moments = {
        {"[0]", "JumpOverMiniGame", 0.2, {}},
        {"[0]", "JumpOverMiniGame", 2.5, {{700, 300}}},
        {"[0]", "JumpOverMiniGame", 5, {{700, 300}, {300, 500}, {900, 400}}},
        {"[1]", "LearningWordsSpeakOutLoutContext", 0.5, {}},
        {"[1]", "LearningWordsSpeakOutLoutContext", 4.5, {}},
        {"[3]", "DrawMiniGame", 0.3, {}},
        {"[3]", "DrawMiniGame", 4, {{660, 330}}},
        {"[3]", "DrawMiniGame", 6, {{660, 330}, {600, 250}, {700, 420}, {640, 400}}},
        {"[2]", "ChoiceContext", 0.3, {}},
        {"[2]", "ChoiceContext", 2.5, {{640, 360}}},
        {"[4]", "PartContext", 1.5, {}},
        {"[4]", "PartContext", 4, {{340, 330}}},
        {"[5]", "SpeakAndRepeat", 0.5, {}},
        {"[5]", "SpeakAndRepeat", 5, {{640, 360}}},
        {"[6]", "DragAndDropMiniGame", 1, {{510, 350}}},
    };
    return moments;
}

TEST(WordLifetime, LeavingAnyStageAtAnyMomentLeavesNoSoundTaskOrHandlerBehind)
{
    // One app a stage list: each moment goes from the menu into the game and back.
    std::unique_ptr<WordWorld> world;
    std::string stages;
    std::size_t sources = 0, tasks = 0;
    for (const auto& m : Moments()) {
        if (stages != m.stages) {
            stages = m.stages;
            // Ends the old app before the new one is built; assigning alone would construct the
            // second while the first still lived.
            world.reset();
            world = std::make_unique<WordWorld>(m.stages, m.stage);
            world->Do("until MainMenuScreen");
            world->Do("wait 3");
            // The baseline is taken in the settled menu, three seconds after it appears, and
            // serves every moment played in this app.
            sources = world->SourcesInUse();
            tasks = world->WaitingTasks();
        }
        world->Open("AnimalMiniGame", "dog");
        world->Do(std::string("until ") + m.stage + " 20");
        world->Do("wait " + std::to_string(m.after));
        for (auto [x, y] : m.taps) {
            world->Do("tap " + std::to_string(x) + " " + std::to_string(y));
            world->Do("wait 0.9");
        }
        world->Do("home");
        // Throws away what was heard up to the moment of leaving, so the eight seconds that follow
        // may hold menu music or nothing at all.
        world->TakeSounds();
        world->Do("wait 8");
        auto sounds = world->TakeSounds();
        EXPECT_TRUE(std::ranges::all_of(sounds, [](const std::string& id) { return id.starts_with("menuMusic"); }))
            << m.stage << " at " << m.after << ": " << (sounds.empty() ? "" : sounds.front());
        // Falling below the baseline is fine; only growth means that something stayed behind.
        EXPECT_LE(world->SourcesInUse(), sources) << m.stage << " at " << m.after;
        EXPECT_LE(world->WaitingTasks(), tasks) << m.stage << " at " << m.after;
        // A handler left behind would be called here, after its stage is gone.
        world->Do("focus off");
        world->Do("focus on");
        world->Do("wait 1");
    }
}

TEST(WordLifetime, APauseHoldsEveryStageWhereItStands)
{
    for (const auto& m : Moments()) {
        // Moments without taps are skipped, since the pause is tried just after a first touch.
        if (m.taps.empty())
            continue;
        WordWorld world(m.stages, m.stage);
        world.Open("AnimalMiniGame", "dog");
        world.Do(std::string("until ") + m.stage + " 20");
        world.Do("wait " + std::to_string(m.after));
        world.Do("tap " + std::to_string(m.taps.front().first) + " " + std::to_string(m.taps.front().second));
        world.Do("wait 0.4");
        world.Do("tap HomeButton");
        world.Do("until ContinueButton 5");
        // Cleared only once the pause menu is up, so the sounds of opening it do not count against
        // the silence.
        world.TakeSounds();
        world.TakeEvents();
        world.Do("wait 10");
        EXPECT_TRUE(world.TakeSounds().empty()) << m.stage;
        EXPECT_TRUE(world.TakeEvents().empty()) << m.stage << " ended while paused";
        world.Do("tap ContinueButton");
        world.Do("play 1");
        auto events = world.TakeEvents();
        // The table holds node names, not the step names used in events, so the step is read from
        // the first event. With no events at all the empty name avoids reading a missing front,
        // and the search fails as it should.
        EXPECT_NE(std::ranges::find(events, GameEvent{"level_step_completed", "dog", events.empty() ? "" : events.front().step}),
            events.end()) << m.stage;
    }
}

} // namespace
} // namespace mibble::games::words::testing
