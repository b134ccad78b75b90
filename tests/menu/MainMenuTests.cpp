// The menu as it is built in the scene "Main": its rows, the overlay, taps and downloads.
#include "UiFixture.h"
#include "menu/MenuWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "minigame/progress/SavedGame.h"

#include <gtest/gtest.h>

namespace mibble::menu {
namespace {

using namespace testing;
using engine::testing::UiWorld;

// A menu scene over fakes. The constructor only fills in content, so a test can still change the
// order, the remote values or the present records before it calls Build, which is what makes the
// rows.
struct MenuTest : ::testing::Test {
    MenuTest()
    {
        scene.order.levels = {{Game::AnimalMiniGame, {"cat", "dog", "cow"}},
                              {Game::LetterMiniGame, {"A", "B", "C", "D"}},
                              {Game::NumberMiniGame, {"1", "2"}}};
        // Only the animals are marked present. Letters and numbers are not, and the tests still
        // expect no download for them.
        for (auto level : {"cat", "dog", "cow"})
            assets.present.insert(FakeAssets::Key(AssetType::Animal, level, ""));
    }
    MainMenuScreenRow& Row(int i) { return *scene.Screen().Rows().at(std::size_t(i)); }
    MenuContentButton& Tile(MainMenuScreenRow& row, const std::string& level)
    {
        // A tile still waiting for its item is passed over. If no tile fits, the throw ends the
        // test with the level's name instead of handing back something to dereference.
        for (auto* tile : MenuScene<UiWorld>::Tiles(row))
            if (tile->Item() && tile->Item()->Level == level)
                return *tile;
        throw std::runtime_error("no tile shows " + level);
    }
    void Tap(MenuContentButton& tile)
    {
        // Taps the middle of the tile as it lies on the screen, so the tile has to be in view. The
        // 30 frames afterwards give the tap time to take effect.
        auto rect = world.OnScreen(*tile.GetNode().Get<engine::RectTransform>());
        world.Tap(float(rect.x + rect.width / 2), float(rect.y + rect.height / 2));
        world.Frame(30);
    }
    std::string Shown(MenuContentButton& tile)
    {
        auto* picture = tile.GetNode().Find("Picture")->Get<engine::Picture>();
        // Gives the sprite's name, or "" while there is none. The fakes name a record's sprite
        // "record:" and its level.
        return picture->GetSprite() ? picture->GetSprite()->name : "";
    }

    UiWorld world;
    FakeAssets assets;
    // Declared after the world and the assets because it is built from them, and so destroyed
    // before them.
    MenuScene<UiWorld> scene{world, world.display, world.engine, assets};
};

TEST_F(MenuTest, EveryTopicGetsARowInOrderAndTheOverlayLifts)
{
    scene.Build();
    EXPECT_TRUE(scene.Manager().Built());
    ASSERT_EQ(scene.Screen().Rows().size(), 3u);
    std::vector<std::string> captions;
    for (int i = 0; i < 3; ++i) {
        // Topic rows count from 1, as number 0 belongs to the recommended row.
        EXPECT_EQ(Row(i).RowNumber(), i + 1);
        captions.push_back(MenuScene<UiWorld>::Caption(Row(i)));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Animals", "Letters", "Numbers"}));
    EXPECT_FLOAT_EQ(scene.Screen().RowParent().SizeDelta().y, 4 * 292);
    EXPECT_EQ(scene.Screen().RecommendedRow().RowNumber(), 0);
    EXPECT_EQ(MenuScene<UiWorld>::Tiles(Row(1)).size(), 4u);
    // Looked at before a frame has run: the overlay must still cover the menu when Build returns,
    // and be gone 30 frames later.
    EXPECT_NE(scene.transition->Current(), nullptr);
    world.Frame(30);
    EXPECT_EQ(scene.transition->Current(), nullptr);
    EXPECT_EQ(Tile(Row(0), "dog").Item()->Sprite->name, "record:dog");
}

// Nothing is configured or played yet, and no frame runs after Build, so the three tiles must have
// their items by the time it returns.
TEST_F(MenuTest, TheRecommendedRowIsNeverBlankOnTheFirstVisit)
{
    scene.Build();
    auto tiles = MenuScene<UiWorld>::Tiles(scene.Screen().RecommendedRow());
    ASSERT_EQ(tiles.size(), 3u);
    for (auto* tile : tiles) {
        ASSERT_NE(tile->Item(), nullptr);
        EXPECT_FALSE(tile->Item()->Level.empty());
    }
    EXPECT_TRUE(tiles[0]->Item()->RecommendedGame);
    EXPECT_FALSE(tiles[1]->Item()->RecommendedGame);
}

// The two cases end differently. Of five entries the unknown topic loses its row, which moves
// "Letters" up to index 1, while the empty colour list keeps a row with no tiles, giving four
// rows. The overlay must lift all the same.
TEST_F(MenuTest, ABadTopicOrAnEmptyListIsLeftOutAndTheRestIsBuilt)
{
    scene.order.levels.insert(scene.order.levels.begin() + 1, {Game(42), {"x"}});
    scene.order.levels.push_back({Game::ColorMiniGame, {}});
    scene.remote.values["recommendedGames"] = "null";
    std::vector<std::string> errors;
    // Collects error lines while the menu is built. The sink refers to the local `errors`, so the
    // former one is put back before the ASSERT below, which could leave the test early.
    auto before = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    scene.Build();
    world.Frame(30);
    engine::Log::SetSink(before);
    ASSERT_EQ(scene.Screen().Rows().size(), 4u);
    EXPECT_EQ(MenuScene<UiWorld>::Caption(Row(1)), "Letters");
    EXPECT_EQ(MenuScene<UiWorld>::Tiles(Row(3)).size(), 0u);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(scene.transition->Current(), nullptr);
}

// Of two configured entries the second gives the caption, the game and the number of tiles. Game 4
// is the letters, so its first tile shows "A".
TEST_F(MenuTest, TheLastRecommendedEntryStands)
{
    scene.remote.values["recommendedGames"] =
        R"([{"game": 0, "buttonCount": 3, "description": "Play next"}, {"game": 4, "buttonCount": 2, "description": "Letters again"}])";
    scene.Build();
    auto& row = scene.Screen().RecommendedRow();
    EXPECT_EQ(MenuScene<UiWorld>::Caption(row), "Letters again");
    auto tiles = MenuScene<UiWorld>::Tiles(row);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->Item()->Level, "A");
}

TEST_F(MenuTest, OnlyTheFirstTapOfAShowingCounts)
{
    scene.Build();
    world.Frame(30);
    // Writes to the second record by index, so it has to follow Build and the frames in which the
    // tiles make their records.
    scene.saver.saved[1].stageIndex = 3;
    Tap(Tile(Row(0), "dog"));
    // The flow fake only notes where it was sent, so the menu is still there for a second tap. It
    // must add no switch and leave the selection at "dog".
    Tap(Tile(Row(0), "cat"));
    EXPECT_EQ(scene.flow.switches, std::vector<Game>{Game::AnimalMiniGame});
    auto& selection = scene.data.saving->GetPackage(minigame::kCurrentSelectGame, minigame::SelectGameLevel{});
    EXPECT_EQ(selection.Item.SelectLevel, "dog");
    EXPECT_EQ(selection.Item.GameType, Game::AnimalMiniGame);
    // The tapped level starts from the beginning. A level without a record would give -1, so 0
    // also says that the record exists.
    EXPECT_EQ(scene.saver.Stage("dog"), 0);
}

TEST_F(MenuTest, AMissingLevelShowsItsDownloadAndPlaysOnceItIsIn)
{
    // Taken away before Build, so the tile finds its record missing when it is first bound.
    assets.present.erase(FakeAssets::Key(AssetType::Animal, "dog", ""));
    scene.Build();
    world.Frame(30);
    auto& dog = Tile(Row(0), "dog");
    auto* percent = dog.GetNode().Find("Loading/Percent")->Get<engine::Label>();
    EXPECT_TRUE(dog.GetNode().Find("Loading")->ActiveSelf());
    EXPECT_FALSE(dog.GetButton()->IsInteractable());
    // Only "dog" counts, although no letter or number is marked present either.
    EXPECT_EQ(scene.Screen().LoadingCount(), 1u);
    assets.Progress("dog_AnimalMiniGame", 0.125f);
    // The percentage is rounded, not cut: 0.125 is 12.5 and shows 12, and 0.999 is 99.9 and shows
    // 100. The button stays off at that 100, as only a progress of 1 ends the download.
    EXPECT_EQ(percent->Text(), "Loading 12%");
    assets.Progress("dog_AnimalMiniGame", 0.999f);
    EXPECT_EQ(percent->Text(), "Loading 100%");
    EXPECT_FALSE(dog.GetButton()->IsInteractable());
    // The record has to be present before the final progress is sent, since the tile then fetches
    // its picture and the fake gives none for a missing record.
    assets.present.insert(FakeAssets::Key(AssetType::Animal, "dog", ""));
    assets.Progress("dog_AnimalMiniGame", 1);
    world.Frame(3);
    EXPECT_FALSE(dog.GetNode().Find("Loading")->ActiveSelf());
    EXPECT_TRUE(dog.GetButton()->IsInteractable());
    EXPECT_EQ(Shown(dog), "record:dog");
    EXPECT_EQ(scene.Screen().LoadingCount(), 0u);
}

// Both topics have a level "bell", so the level alone cannot tell their downloads apart. The
// listeners are kept under "bell_HouseMiniGame" and "bell_ProfessionsMiniGame", and finishing the
// first must leave the other tile's button off.
TEST_F(MenuTest, TwoTopicsWithOneLevelIdEachHearTheirOwnDownload)
{
    scene.order.levels = {{Game::HouseMiniGame, {"bell"}}, {Game::ProfessionsMiniGame, {"bell"}}};
    scene.Build();
    world.Frame(30);
    auto& house = Tile(Row(0), "bell");
    auto& jobs = Tile(Row(1), "bell");
    EXPECT_EQ(assets.queued.size(), 2u);
    assets.Progress("bell_HouseMiniGame", 1);
    world.Frame(3);
    EXPECT_TRUE(house.GetButton()->IsInteractable());
    EXPECT_FALSE(jobs.GetButton()->IsInteractable());
    assets.Progress("bell_ProfessionsMiniGame", 1);
    world.Frame(3);
    EXPECT_TRUE(jobs.GetButton()->IsInteractable());
}

// The row reuses a few cells for 60 levels. A picture that arrives late for a cell's former level
// must not land on the level it shows now.
TEST_F(MenuTest, AfterAFastFlingAndBackEveryTilesPictureCaptionAndLevelAgree)
{
    std::vector<std::string> animals;
    for (int i = 0; i < 60; ++i) {
        animals.push_back("animal" + std::to_string(i));
        assets.present.insert(FakeAssets::Key(AssetType::Animal, animals.back(), ""));
    }
    scene.order.levels = {{Game::AnimalMiniGame, animals}};
    // Pictures arrive late, so flung cells are bound again before their first picture is in.
    assets.framesPerFetch = 20;
    scene.Build();
    world.Frame(30);
    auto& row = Row(0);
    // While a tile waits for its item it shows nothing and cannot be pressed.
    auto check = [&](bool settled) {
        auto tiles = MenuScene<UiWorld>::Tiles(row);
        auto* system = MenuScene<UiWorld>::List(row).System();
        for (int i = 0; i < int(tiles.size()); ++i) {
            // Asks the list which item the cell stands for at this moment; the tile's level,
            // picture and caption are all held against that answer.
            int item = system->ItemOf(i);
            std::string level = animals[std::size_t(item)];
            if (!settled && !tiles[std::size_t(i)]->Item()) {
                EXPECT_EQ(Shown(*tiles[std::size_t(i)]), "");
                EXPECT_FALSE(tiles[std::size_t(i)]->GetButton()->IsInteractable());
                continue;
            }
            // An ASSERT in a lambda leaves only the lambda, so a failure here skips the remaining
            // cells of this check and the test goes on.
            ASSERT_NE(tiles[std::size_t(i)]->Item(), nullptr) << "cell " << i;
            ASSERT_EQ(tiles[std::size_t(i)]->Item()->Level, level) << "cell " << i;
            EXPECT_EQ(Shown(*tiles[std::size_t(i)]), "record:" + level);
            auto caption = tiles[std::size_t(i)]->GetNode().Find("Caption")->Get<engine::Label>()->Text();
            std::string upper = level;
            // The caption is the level in capitals, so "animal7" has to read "ANIMAL7".
            std::ranges::transform(upper, upper.begin(), ::toupper);
            EXPECT_EQ(caption, upper);
        }
    };
    auto rect = world.OnScreen(*row.GetNode().Get<engine::RectTransform>());
    float y = float(rect.y + rect.height - 100);
    auto flings = [&](float from, float to) {
        for (int fling = 0; fling < 3; ++fling) {
            world.Down(from, y);
            world.Move((from + to) / 2, y);
            world.Move(to, y);
            world.Up(to, y);
            // Five frames are fewer than the 20 a picture takes, so the check and the next fling
            // come while fetches are still under way.
            world.Frame(5);
            check(false);
        }
        // Ten seconds of frames let the list come to rest and the last pictures arrive; after that
        // a tile without an item is a failure.
        world.Frame(600);
        check(true);
    };
    // Drags from 1200 by way of 650 to 100, three times, and then the same way back, so cells are
    // bound anew in both directions.
    flings(1200, 100);
    flings(100, 1200);
}

} // namespace
} // namespace mibble::menu
