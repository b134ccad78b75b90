/*
 * Plays the jumping stage through text commands and judges it by the sounds it makes and the nodes
 * it shows. The stage list holds a single stage, so the word after "cat" opens the same stage
 * again, which lets one run compare the first visit with the second.
 */
#include "WordWorld.h"

#include <algorithm>

namespace mibble::games::words::testing {
namespace {

bool Shows(WordWorld& world, const std::string& name)
{
    auto tree = world.Do("tree");
    for (const auto& node : tree["nodes"])
        if (node["name"] == name)
            return true;
    return false;
}

long Count(const std::vector<std::string>& sounds, const std::string& id) { return std::ranges::count(sounds, id); }

TEST(JumpOverMiniGame, FourLeapsForAnyNumberOfTapsAndTheHandOnlyTheFirstTime)
{
    WordWorld world("[0]");
    world.Open("AnimalMiniGame", "cat");
    world.Do("until JumpOverMiniGame 20");
    world.Do("wait 0.3");
    world.TakeSounds();
    world.Do("tap 700 300");
    world.Do("wait 2");
    EXPECT_EQ(Count(world.TakeSounds(), "startJumpAudio"), 0) << "a tap before Mibble has waved";
    EXPECT_TRUE(Shows(world, "TutorialPointer"));

    // During the first voice: it fades, and "ToJump" never comes.
    world.Do("tap 700 300");
    // Two pointers are down together before either is lifted, as when a palm lands on the screen.
    world.Do("down 1 800 320");
    world.Do("down 2 600 360");
    world.Do("up 1");
    world.Do("up 2");
    world.Do("wait 0.5");
    EXPECT_FALSE(Shows(world, "TutorialPointer"));
    // Six more taps are more than the stage has leaps left, so the surplus has to be ignored for
    // the count to stay at 4.
    for (int i = 0; i < 6; ++i) {
        world.Do("tap 700 300");
        world.Do("wait 1.8");
    }
    auto sounds = world.TakeSounds();
    EXPECT_EQ(Count(sounds, "startJumpAudio"), 4) << "a palm is one tap, and the fifth does nothing";
    EXPECT_EQ(Count(sounds, "ToJump"), 0);
    EXPECT_EQ(Count(sounds, "finishJumpLevel"), 1);
    EXPECT_GE(Count(sounds, "starAudio"), 8) << "Mibble touches the stars over every picture";

    // The next word's stage: no hand, and without a tap the whole intro plays.
    world.TakeEvents();
    // Polls for up to 100 steps of 0.1 seconds and stops at the first event, so the checks that
    // follow start close to the change of word.
    for (int i = 0; i < 100 && world.events.empty(); ++i)
        world.Do("wait 0.1");
    EXPECT_EQ(world.TakeEvents().front(), (GameEvent{"level_step_completed", "cat", "JumpOver"}));
    world.Do("wait 3");
    EXPECT_FALSE(Shows(world, "TutorialPointer"));
    world.Do("wait 8");
    EXPECT_EQ(Count(world.TakeSounds(), "ToJump"), 1);
}

} // namespace
} // namespace mibble::games::words::testing
