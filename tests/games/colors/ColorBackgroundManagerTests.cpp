/*
 * Builds a manager over a hand-written table of levels, a camera and an in-memory saving service,
 * then checks which table entry each lookup lands on. The test keeps a reference to the saved
 * level selection and rewrites it between lookups, so a manager that read the level only at
 * construction would fail.
 */
#include "UiFixture.h"
#include "minigame/MiniGameFakes.h"

#include "engine/render/Camera.h"
#include "games/colors/backgrounds/ColorBackgroundManager.h"

#include <gtest/gtest.h>

namespace mibble::games::colors {
namespace {

using engine::Color;

// Each entry has two bases, firstBase at index 0 and "park" at index 1, so a different firstBase
// tells two entries of the same level apart.
ColorLevelBackground Level(std::string level, std::vector<StagesTransitColor> stages, std::string firstBase = "room")
{
    return {std::move(level), Color::Hex(0xE53935), {{std::move(firstBase), {}}, {"park", {}}}, std::move(stages)};
}

TEST(ColorBackgroundManager, TheFirstEntryOfTheLevelBeingPlayedAndTheFirstColourOfTheExactKey)
{
    engine::testing::UiWorld world;
    auto& camera = world.Root().AddChild("Camera").Add<engine::Camera>();
    minigame::testing::MemorySaving saving;
    auto& selected = saving.GetPackage<minigame::SelectGameLevel>(minigame::kCurrentSelectGame, {});
    selected.Item.SelectLevel = "color_red";
    // Both kinds of duplicate are here: "color_red" has two entries and its first entry has the
    // stage key twice. The expected 0xFADBDB comes from the first of each.
    ColorBackgroundManager manager(
        {{Level("color_red", {{"FirstFindColor", Color::Hex(0xFADBDB)}, {"FirstFindColor", Color::Hex(0x000000)}}),
          Level("color_red", {{"FirstFindColor", Color::Hex(0x111111)}}, "other"),
          Level("color_blue", {{"SecondFindColor", Color::Hex(0xD6E9FA)}})}},
        saving, camera);

    manager.SetUpCameraBackgroundColor("FirstFindColor");
    EXPECT_EQ(camera.Background(), Color::Hex(0xFADBDB));
    EXPECT_EQ(manager.GetBackground(0).Base, "room");
    EXPECT_THROW(manager.GetColorFade("firstFindColor"), std::out_of_range) << "keys keep their case";
    // With two bases, index 2 is the first one out of range.
    EXPECT_THROW(manager.GetBackground(2), std::out_of_range);

    // A level change within the scene: the lookups follow it.
    selected.Item.SelectLevel = "color_blue";
    EXPECT_EQ(manager.GetColorFade("SecondFindColor"), Color::Hex(0xD6E9FA));
    EXPECT_EQ(manager.GetBackground(1).Base, "park");
    // No entry carries this name, so the lookup has to throw rather than fall back to another
    // level.
    selected.Item.SelectLevel = "color_gold";
    EXPECT_THROW(manager.GetLevelColor(), std::out_of_range);
}

} // namespace
} // namespace mibble::games::colors
