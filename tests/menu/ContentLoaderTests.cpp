// The topic loaders: which level a tile shows, its picture and colours, and when its content is queued.
#include "menu/MenuFakes.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/ContentLoaders.h"
#include "menu/loaders/MainMenuContentFactory.h"
#include "menu/loaders/RecommendedContentLoader.h"
#include "menu/recommended/IRecommendedGameSelector.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

namespace mibble::menu {
namespace {

using namespace testing;

// Loads without running a frame, so the task must finish within the call. That holds while
// FakeAssets::framesPerFetch is 0. An exception from the loader reaches the caller, which the
// EXPECT_THROW checks below rely on.
std::shared_ptr<MainMenuButtonItem> Load(IContentLoader& loader, int index)
{
    auto task = loader.LoadItem(index);
    EXPECT_TRUE(task.Done());
    return task.Result();
}

// Topics, colours and fakes shared by the tests. The container is bound to the fakes themselves,
// so a test can change or read them after a loader is made; it is declared last and so is
// destroyed before them.
class ContentLoaderTest : public ::testing::Test {
protected:
    ContentLoaderTest()
    {
        // The lengths matter to the tests: two levels show the wrap at index 2, "Heart" is the
        // third figure, and the empty colour list makes a load fail.
        order.levels = {{Game::HouseMiniGame, {"sofa", "Lamp"}},
                        {Game::FruitsAndVegetablesMiniGame, {"apple", "pear"}},
                        {Game::AnimalMiniGame, {"cat", "dog"}},
                        {Game::FigureMiniGame, {"Star", "Circle", "Heart"}},
                        {Game::ColorMiniGame, {}}};
        MenuColorPack a{engine::Color::Hex(0x111111), {}, {}}, b{engine::Color::Hex(0x222222), {}, {}},
            c{engine::Color::Hex(0x333333), {}, {}};
        // Only the animals have packs. Three different colours make a wrong index visible.
        config.MenuButtonsColorData = {{Game::AnimalMiniGame, {a, b, c}}};
        config.RecommendedSprites = {Picture("r0"), Picture("r1"), Picture("r2"), Picture("r3")};
        container.BindInstance<IMenuAssets>(assets);
        container.BindInstance<minigame::IMiniGameSaver>(saver);
        container.BindInstance<content::IGameContentOrderProvider>(order);
    }
    // Makes a new factory for each call. The tests drop it at the end of the statement and go on
    // using the loader, so a loader has to work without its factory.
    MainMenuContentFactory Factory() { return MainMenuContentFactory(config, container); }

    FakeAssets assets;
    FakeSaver saver;
    FakeOrder order;
    MenuConfig config;
    engine::Container container;
};

// No record is present here, so the first load has to queue the download, with the topic's name as
// modifier.
TEST_F(ContentLoaderTest, AMissingWordLevelIsQueuedOnceAndItsTileKeptWhileItLoads)
{
    auto loader = Factory().CreateItemLoader(Game::HouseMiniGame);
    auto item = Load(*loader, 0);
    EXPECT_TRUE(item->WaitForAssetLoading);
    EXPECT_EQ(item->Level, "sofa");
    ASSERT_EQ(assets.queued.size(), 1u);
    EXPECT_EQ(assets.queued[0].type, AssetType::LearningWords);
    EXPECT_EQ(assets.queued[0].AssetKey, "sofa");
    EXPECT_EQ(assets.queued[0].OverrideModifier, "HouseMiniGame");
    EXPECT_EQ(Load(*loader, 0), item) << "the same index gives the same item";
    // Two levels, so index 2 comes to 2 % 2 = 0, which is "sofa" again.
    auto again = Load(*loader, 2);
    EXPECT_EQ(again->Level, "sofa") << "past the end the list wraps round";
    EXPECT_TRUE(again->WaitForAssetLoading);
    EXPECT_EQ(assets.queued.size(), 1u) << "a level is queued once however many tiles show it";
    // Stage gives -1 for a level without a record, so 0 shows that loading the tile made one,
    // although its content is still missing.
    EXPECT_EQ(saver.Stage("sofa"), 0);
}

// The word topic is looked up with its own name as modifier and the animal with an empty one; a
// key with the wrong modifier would count as missing and fill the queue.
TEST_F(ContentLoaderTest, APresentLevelShowsItsRecordsPicture)
{
    assets.present.insert(FakeAssets::Key(AssetType::LearningWords, "apple", "FruitsAndVegetablesMiniGame"));
    assets.present.insert(FakeAssets::Key(AssetType::Animal, "cat", ""));
    auto fruit = Load(*Factory().CreateItemLoader(Game::FruitsAndVegetablesMiniGame), 0);
    EXPECT_FALSE(fruit->WaitForAssetLoading);
    EXPECT_EQ(fruit->Sprite->name, "record:apple");
    auto cat = Load(*Factory().CreateItemLoader(Game::AnimalMiniGame), 0);
    EXPECT_EQ(cat->Sprite->name, "record:cat");
    EXPECT_TRUE(assets.queued.empty());
}

TEST_F(ContentLoaderTest, ColourPacksRepeatAndUncachedTopicsMakeNewItemsButOneRecord)
{
    auto animals = Factory().CreateItemLoader(Game::AnimalMiniGame);
    auto& loader = static_cast<ContentLoader&>(*animals);
    // With three packs, index 3 comes to 3 % 3 = 0 and repeats the first colour, while index 1 has
    // its own.
    EXPECT_EQ(loader.GetColorPack(0)->BackGroundColor, loader.GetColorPack(3)->BackGroundColor);
    EXPECT_NE(loader.GetColorPack(0)->BackGroundColor, loader.GetColorPack(1)->BackGroundColor);
    EXPECT_FALSE(static_cast<ContentLoader&>(*Factory().CreateItemLoader(Game::HouseMiniGame)).GetColorPack(0))
        << "a topic without packs keeps the theme's colours";

    auto figures = Factory().CreateItemLoader(Game::FigureMiniGame);
    auto first = Load(*figures, 2);
    auto second = Load(*figures, 2);
    // Compares the pointers: unlike the word topic above, this one builds a new item at each load.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Level, "Heart");
    EXPECT_EQ(std::ranges::count_if(saver.saved, [](auto& s) { return s.level == "Heart"; }), 1);
}

// Making the loader for an empty topic works, and the failure comes with the tile. A topic the
// factory does not know fails earlier, when the loader is made.
TEST_F(ContentLoaderTest, ATileWithoutALevelFailsAloneAndAnUnknownTopicFailsTheFactory)
{
    auto colours = Factory().CreateItemLoader(Game::ColorMiniGame);
    EXPECT_THROW(Load(*colours, 0), std::out_of_range) << "an empty list is not taken modulo";
    auto animals = Factory().CreateItemLoader(Game::AnimalMiniGame);
    // Index 2 is past "cat" and "dog". The animal list does not wrap as the word lists do, so this
    // throws.
    EXPECT_THROW(Load(*animals, 2), std::out_of_range);
    EXPECT_THROW(Factory().CreateItemLoader(Game(42)), std::invalid_argument);
}

// Returns the asked index as the level, so a test can see which index reached the selector.
class PickInTurn : public IRecommendedGameSelector {
public:
    void IsRecommendedLevel(const MainMenuButtonItem&) override {}
    minigame::SavedGame GetRecommendedMiniGame(int index) override { return {Game::LetterMiniGame, std::to_string(index), 0}; }
    bool RecommendedMiniGame(Game) override { return false; }
    void GoToMainMenu() override {}
};

TEST_F(ContentLoaderTest, RecommendedTilesAskTheSelectorAndOnlyTheFirstIsMarked)
{
    PickInTurn selector;
    // Must be bound before the recommended loader is made; the loaders of the other topics in
    // these tests do without it.
    container.BindInstance<IRecommendedGameSelector>(selector);
    auto loader = Factory().CreateItemLoader(Game::Recommended);
    auto fifth = Load(*loader, 5);
    // Four sprites, so index 5 takes 5 % 4 = 1, "r1". The index itself is passed on unwrapped, as
    // the level "5" shows.
    EXPECT_EQ(fifth->Sprite->name, "r1");
    EXPECT_EQ(fifth->Level, "5");
    EXPECT_FALSE(fifth->RecommendedGame);
    EXPECT_TRUE(Load(*loader, 0)->RecommendedGame);
    EXPECT_NE(Load(*loader, 0), Load(*loader, 0));
}

} // namespace
} // namespace mibble::menu
