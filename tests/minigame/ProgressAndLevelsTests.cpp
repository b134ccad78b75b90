#include "MiniGameFakes.h"
#include "TestGame.h"

#include "engine/tasks/Task.h"
#include "minigame/levels/MiniGameLevelSwitcher.h"
#include "minigame/levels/MiniGameLevelsSelector.h"
#include "minigame/levels/MiniGameStatesParser.h"
#include "minigame/progress/MiniGameSaver.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

using content::Game;

// Gives the stage index of each record in the order of the saved list, so one comparison shows
// every level at once.
std::vector<int> Stored(MiniGameSaver& saver)
{
    std::vector<int> indexes;
    for (const auto& record : saver.SavedMiniGame())
        indexes.push_back(record.stageIndex);
    return indexes;
}

TEST(MiniGameSaver, KeepsOneRecordPerLevelAndProgressForOneLevelOnly)
{
    MemorySaving saving;
    MiniGameSaver saver(saving);
    saver.Bootstrap();
    for (const char* level : {"A", "B", "C"})
        saver.InitProgress({Game::AnimalMiniGame, level, 0});
    // Level B already has a record, so the same level under another game adds none and the count
    // stays at three.
    saver.InitProgress({Game::HouseMiniGame, "B", 4});
    EXPECT_EQ(saver.SavedMiniGame().size(), 3u);

    // Saving one level sets the others back to 0: B goes to 2, then saving A at 3 leaves 3, 0, 0.
    saver.SaveMiniGameProgress({Game::AnimalMiniGame, "B", 2});
    saver.SaveMiniGameProgress({Game::AnimalMiniGame, "A", 3});
    EXPECT_EQ(Stored(saver), (std::vector<int>{3, 0, 0}));
    saver.ResetAllProgressExcept(std::string("A"));
    EXPECT_EQ(saver.GetMiniGameProgress("A"), 3);

    // Z has no record and gets none, yet saving it still sets the others back, so even A's 3 is
    // gone.
    saver.SaveMiniGameProgress({Game::AnimalMiniGame, "Z", 5});
    EXPECT_EQ(Stored(saver), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(saver.GetMiniGameProgress("Z"), 0) << "a level without a record starts at its first stage";
    // Resetting a level without a record has to pass without an exception.
    saver.ResetLevelProgress("Z");

    // Both records stand at stage 0, yet the one from the saver's own list counts and the newly
    // built one does not: equal values are not enough.
    EXPECT_TRUE(saver.HasProgress(saver.SavedMiniGame()[1]));
    EXPECT_FALSE(saver.HasProgress(SavedGame{Game::AnimalMiniGame, "B", 0}));
}

TEST(MiniGameSaver, ARestartRebuildsTheIndexFromTheStoredList)
{
    MemorySaving saving;
    MiniGameSaver first(saving);
    first.Bootstrap();
    first.InitProgress({Game::AnimalMiniGame, "A", 0});
    // Shares the storage but starts with no index of its own. Bootstrap has to find A there, or
    // the next InitProgress would add a second record.
    MiniGameSaver second(saving);
    second.Bootstrap();
    second.InitProgress({Game::AnimalMiniGame, "A", 0});
    EXPECT_EQ(second.SavedMiniGame().size(), 1u);
    // Without Bootstrap the saver throws, even though the storage holds A.
    EXPECT_THROW(MiniGameSaver(saving).GetMiniGameProgress("A"), std::logic_error);
}

TEST(MiniGameStatesParser, ReadsAnArrayOfDeclaredValuesAndNothingElse)
{
    struct Case {
        std::string text;
        std::vector<TestStage> expected;
    };
    using enum TestStage;
    // Entries that match no declared value are skipped and the rest keep their order: 9, -1 and
    // "x" drop out of the second text, leaving 1 and 0, that is Cool and Warm. A text that is cut
    // short or holds an object instead of an array gives an empty list.
    for (const auto& c : {Case{"[0, 2, 1]", {Warm, Unplayed, Cool}}, Case{"[1, 9, -1, \"x\", 0]", {Cool, Warm}},
             Case{"null", {}}, Case{"", {}}, Case{"[0,", {}}, Case{"{\"Levels\": [0]}", {}}}) {
        RemoteConfig config;
        config.values["stages"] = c.text;
        MiniGameStatesParser parser(config);
        EXPECT_EQ(parser.GetGameStates<TestStage>("stages"), c.expected) << c.text;
    }
}

TEST(MiniGameLevelsSelector, TakesTheNextPresentLevelAndWrapsToTheFirst)
{
    struct Case {
        std::vector<std::string> missing;
        std::string current;
        std::string next;
    };
    // With B missing, A leads to C. An unknown current level such as Q starts from the first one
    // present, here B since A is missing. With every level missing, the current one is given back.
    for (const auto& c : {Case{{}, "B", "C"}, Case{{}, "C", "A"}, Case{{"B"}, "A", "C"}, Case{{"A"}, "Q", "B"},
             Case{{"A", "B", "C"}, "B", "B"}}) {
        Catalogue catalogue;
        catalogue.levels[Game::NumberMiniGame] = {"A", "B", "C"};
        catalogue.missing = c.missing;
        Sequence random;
        MiniGameLevelsSelector selector(catalogue, random);
        // Looking ahead and really moving on have to agree when levels are taken in order.
        EXPECT_EQ(selector.PeekNextLevel(Game::NumberMiniGame, c.current), c.next) << c.current;
        EXPECT_EQ(selector.GetNextLevel(Game::NumberMiniGame, c.current, false), c.next) << c.current;
    }
}

TEST(MiniGameLevelsSelector, AtRandomTakesALevelNotYetFinishedUntilAllAre)
{
    Catalogue catalogue;
    catalogue.levels[Game::NumberMiniGame] = {"A", "B", "C"};
    Sequence random;
    MiniGameLevelsSelector selector(catalogue, random);
    // The call marks its current level, A, as finished. Marking B further down then leaves C as
    // the one choice, whatever the random source gives.
    selector.GetNextLevel(Game::NumberMiniGame, "A", true);
    // A look ahead marks nothing done: C stays the one level left.
    selector.PeekNextLevel(Game::NumberMiniGame, "C");
    EXPECT_EQ(selector.GetNextLevel(Game::NumberMiniGame, "B", true), "C");
    // C is now finished too, so the draw is over the whole list and 1 picks its second entry, B.
    random.next = 1;
    EXPECT_EQ(selector.GetNextLevel(Game::NumberMiniGame, "C", true), "B") << "all finished: any of the three";
    random.next = 3;
    EXPECT_EQ(selector.GetNextLevel(Game::NumberMiniGame, "B", true), "C") << "the finished list started again, without B";
}

TEST(MiniGameLevelSwitcher, SaysWhatTheRecommendedModeSays)
{
    Recommended recommended;
    MiniGameLevelSwitcher switcher(recommended);
    auto stays = switcher.CheckSwitchGameLevel(Game::AnimalMiniGame, "A");
    recommended.switches = true;
    auto leaves = switcher.CheckSwitchGameLevel(Game::AnimalMiniGame, "A");
    // Read after the flag was changed, yet still false: the answer is fixed when the check is
    // made.
    EXPECT_FALSE(stays.Result());
    EXPECT_TRUE(leaves.Result());
}

} // namespace
} // namespace mibble::minigame::testing
