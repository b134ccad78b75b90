// What the recommended tiles start, what a tap resets, and where recommended mode goes after a level.
#include "menu/MenuFakes.h"
#include "menu/items/MainMenuButtonItem.h"
#include "menu/recommended/RecommendedGameSelector.h"
#include "minigame/progress/SavedGame.h"
#include "services/support/SavedData.h"

#include <gtest/gtest.h>

namespace mibble::menu {
namespace {

using namespace testing;
using minigame::SavedGame;

// The selector works on these fakes and reads them when it is called, so a test may change saved
// levels, loaded assets or draws between calls and see the answer change. It is declared last
// because members are built in order and its initializer uses the others.
class SelectorTest : public ::testing::Test {
protected:
    SelectorTest()
    {
        // Records are topic, level and stage index. "A" stands at stage 0 and has no loaded asset,
        // while "cat" and "sofa" are both part way through and present.
        saver.saved = {{Game::LetterMiniGame, "A", 0}, {Game::AnimalMiniGame, "cat", 2}, {Game::HouseMiniGame, "sofa", 3}};
        assets.loaded = {"cat_AnimalMiniGame", "sofa_HouseMiniGame"};
    }
    MainMenuButtonItem Tile(Game game, std::string level, bool first)
    {
        MainMenuButtonItem item;
        item.Game = game;
        item.Level = std::move(level);
        item.RecommendedGame = first;
        return item;
    }

    FakeSaver saver;
    FakeFlow flow;
    FakeAssets assets;
    fixtures::SavedData data;
    ListRandom random;
    RecommendedGameSelector selector{saver, flow, assets, *data.saving, random};
};

TEST_F(SelectorTest, TileZeroContinuesTheFirstUnfinishedPresentLevel)
{
    // "A" is passed over at stage 0, so "cat" at stage 2 wins. With its asset gone, the next
    // candidate is "sofa" at stage 3.
    EXPECT_EQ(selector.GetRecommendedMiniGame(0).level, "cat");
    assets.loaded.erase("cat_AnimalMiniGame");
    EXPECT_EQ(selector.GetRecommendedMiniGame(0).level, "sofa");
    // Record 2 is "sofa". At stage 0 it is no longer unfinished, and "cat" has no asset, so the
    // choice falls to a draw among present levels, which here is "sofa" alone.
    saver.saved[2].stageIndex = 0;
    random.values = {0};
    EXPECT_EQ(selector.GetRecommendedMiniGame(0).level, "sofa") << "with nothing unfinished, a random present level";
    assets.loaded.clear();
    EXPECT_EQ(selector.GetRecommendedMiniGame(0).level, "A") << "with nothing present, the first record";
    EXPECT_EQ(selector.GetRecommendedMiniGame(3).level, "A");
    saver.saved.clear();
    EXPECT_THROW(selector.GetRecommendedMiniGame(1), std::logic_error);
}

TEST_F(SelectorTest, OtherTilesPickUniformlyAmongPresentLevels)
{
    // Two levels are present, so draws 0 and 1 give "cat" and "sofa", and draws 2 and 3 wrap round
    // to the same pair.
    random.values = {0, 1, 2, 3};
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i)
        picks.push_back(selector.GetRecommendedMiniGame(1).level);
    EXPECT_EQ(picks, (std::vector<std::string>{"cat", "sofa", "cat", "sofa"}));
}

TEST_F(SelectorTest, TappingTileZeroKeepsItsProgressAndStartsRecommendedMode)
{
    // Recommended mode keeps the tapped level's stage and resets the others: "cat" stays at 2
    // while "sofa" drops from 3 to 0.
    selector.IsRecommendedLevel(Tile(Game::AnimalMiniGame, "cat", true));
    EXPECT_EQ(saver.Stage("cat"), 2);
    EXPECT_EQ(saver.Stage("sofa"), 0);
    EXPECT_EQ(saver.Stage("A"), 0);

    random.values = {0};
    EXPECT_FALSE(selector.RecommendedMiniGame(Game::AnimalMiniGame)) << "the same topic goes on by itself";
    EXPECT_TRUE(flow.switches.empty());
    // Draw 1 picks "sofa", whose topic differs from the one just played. The selector then stores
    // the new selection, asks the flow to switch and returns true.
    random.values = {1};
    random.next = 0;
    EXPECT_TRUE(selector.RecommendedMiniGame(Game::AnimalMiniGame));
    EXPECT_EQ(flow.switches, std::vector<Game>{Game::HouseMiniGame});
    auto& selection = data.saving->GetPackage(minigame::kCurrentSelectGame, minigame::SelectGameLevel{});
    EXPECT_EQ(selection.Item.SelectLevel, "sofa");
    EXPECT_EQ(selection.Item.GameType, Game::HouseMiniGame);
}

TEST_F(SelectorTest, AnyOtherTileRestartsItsLevelAndLeavesRecommendedModeOff)
{
    selector.IsRecommendedLevel(Tile(Game::HouseMiniGame, "sofa", false));
    EXPECT_EQ(saver.Stage("sofa"), 0);
    EXPECT_EQ(saver.Stage("cat"), 2);
    // This draw would lead to the house topic if the mode were on, so the false below shows that
    // it is off.
    random.values = {1};
    EXPECT_FALSE(selector.RecommendedMiniGame(Game::AnimalMiniGame));
    selector.GoToMainMenu();
    EXPECT_EQ(flow.menus, 1);
}

} // namespace
} // namespace mibble::menu
