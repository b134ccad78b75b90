/*
 * Follows whole words through the game by the events it reports: a level starts, each of its
 * stages starts and completes, the level completes and the next word begins. The tests drive the
 * app with text commands and compare the events, sounds or log lines taken afterwards. Taking
 * events also clears them, so where a test takes them decides what the next comparison sees.
 */
#include "WordWorld.h"

#include <algorithm>

namespace mibble::games::words::testing {
namespace {

// Builds the full event list of one word. For "cow" with the single stage "JumpOver" that is four
// events: level started, step started, step completed, level completed.
std::vector<GameEvent> OneWord(const std::string& word, const std::vector<std::string>& stages)
{
    std::vector<GameEvent> events{{"level_started", word, ""}};
    for (const auto& stage : stages) {
        events.push_back({"level_step_started", word, stage});
        events.push_back({"level_step_completed", word, stage});
    }
    events.push_back({"level_completed", word, ""});
    return events;
}

TEST(WordFlow, AWordOfEachTopicPlaysFromItsTileToTheNextWord)
{
    struct Case {
        const char* game;
        const char* word;
        const char* next;
    };
    for (const auto& c : {Case{"AnimalMiniGame", "cow", "pig"}, Case{"HouseMiniGame", "chair", "bed"},
             Case{"FruitsAndVegetablesMiniGame", "lemon", "peach"}, Case{"ProfessionsMiniGame", "doctor", "firefighter"}}) {
        WordWorld world("[0, 1, 3]", c.game);
        world.Open(c.game, c.word);
        world.Do("play 3");
        // Waiting for the next word's first stage makes sure its two opening events have been
        // reported before the list is compared.
        world.Do("until JumpOverMiniGame 10");
        auto expected = OneWord(c.word, {"JumpOver", "SpeakOutLout", "Drawing"});
        expected.push_back({"level_started", c.next, ""});
        expected.push_back({"level_step_started", c.next, "JumpOver"});
        EXPECT_EQ(world.TakeEvents(), expected) << c.game;
        auto sounds = world.TakeSounds();
        // Only presence is checked, so order and repeats are free.
        for (const char* id : {"LetsLearnNewWord", "animal_sound", "startJumpAudio", "starAudio", "finishJumpLevel",
                 "let's_click_on", "DrawClickSound", "amazing", "DrawFinishSound"})
            EXPECT_NE(std::ranges::find(sounds, id), sounds.end()) << c.game << " " << id;
    }
}

TEST(WordFlow, AWordLeftAfterAStageResumesAtTheNextOneFromTheFirstRecommendedTile)
{
    WordWorld world("[0, 3]");
    world.Open("HouseMiniGame", "door");
    world.Do("play 1");
    world.Do("home");
    // Drops the events of the first visit; the next batch then starts with the return to the word.
    world.TakeEvents();
    world.Do("open Recommended 1");
    world.Do("until DrawMiniGame 20");
    auto events = world.TakeEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], (GameEvent{"level_started", "door", ""}));
    // The first step after the return is Drawing, the second stage of the list, so the finished
    // JumpOver is not played again.
    EXPECT_EQ(events[1], (GameEvent{"level_step_started", "door", "Drawing"}));
}

TEST(WordFlow, AnEmptyStageListIsLoggedAndTheChildCanLeave)
{
    WordWorld world("[]");
    world.Do("until MainMenuScreen");
    std::vector<std::string> log;
    // The message may come with the answer to either command, so the log lines of both are
    // collected.
    for (const char* line : {"open AnimalMiniGame cat", "wait 3"}) {
        auto answer = world.Do(line);
        for (const auto& entry : answer["log"])
            log.push_back(entry.get<std::string>());
    }
    EXPECT_NE(std::ranges::find(log, "List is empty :("), log.end());
    EXPECT_TRUE(world.TakeEvents().empty());
    world.Do("home");
}

} // namespace
} // namespace mibble::games::words::testing
