/*
 * Checks how a background adapter turns a topic and a stage into a scene name, and a topic into a
 * colour. One adapter is built from two small tables, then asked for combinations that have an
 * entry and some that have none.
 */
#include "TestGame.h"

#include "minigame/backgrounds/BackgroundAdapter.h"

#include <gtest/gtest.h>

namespace mibble::minigame::testing {
namespace {

using content::Game;

TEST(BackgroundAdapter, GivesTheTopicsSceneForTheStageAndNoneForTopicsWithout)
{
    // Each scene row starts with its stage value: 0 answers for Warm and 1 for Cool. The house
    // topic has two colours on purpose.
    BackgroundAdapter adapter({{{0, "farm", "room", "town", "orchard"}, {1, "farm2", "room2", "town2", "orchard2"}},
        {{Game::HouseMiniGame, engine::Color::Hex(0xBDE8FF)}, {Game::HouseMiniGame, engine::Color::Hex(0xFF7A6B)}}});
    struct Case {
        Game game;
        TestStage stage;
        std::optional<std::string> scene;
    };
    for (const auto& c : {Case{Game::AnimalMiniGame, TestStage::Warm, "farm"}, Case{Game::HouseMiniGame, TestStage::Cool, "room2"},
             Case{Game::ProfessionsMiniGame, TestStage::Warm, "town"}, Case{Game::FruitsAndVegetablesMiniGame, TestStage::Cool, "orchard2"},
             Case{Game::ColorMiniGame, TestStage::Warm, std::nullopt}, Case{Game::AnimalMiniGame, TestStage::Unplayed, std::nullopt}})
        EXPECT_EQ(adapter.GetBackground(c.game, StageValue::Of(c.stage)), c.scene) << static_cast<int>(c.game);

    EXPECT_FLOAT_EQ(adapter.GetBackgroundColor(Game::HouseMiniGame).b, engine::Color::Hex(0xBDE8FF).b) << "the first entry counts";
    // A topic without a colour entry gets a colour whose red is 0.
    EXPECT_FLOAT_EQ(adapter.GetBackgroundColor(Game::AnimalMiniGame).r, 0);
}

} // namespace
} // namespace mibble::minigame::testing
