/*
 * Checks painting at two levels: the alpha lookup directly on a four-pixel image, and the whole
 * stage through text commands to a running game. In the second test the sounds that follow a tap
 * show whether it was accepted, so old sounds are thrown away before each tap.
 */
#include "WordWorld.h"

#include "games/words/painter/LevelPaintItem.h"

namespace mibble::games::words::testing {
namespace {

// Two by two: opaque left column, transparent right column.
engine::Image HalfClear()
{
    // Two by two pixels of four bytes make 16 bytes, and 255 everywhere starts every pixel opaque.
    engine::Image image{2, 2, std::vector<std::uint8_t>(16, 255)};
    // Clears the alpha byte of the right pixel in each row: byte 7 for row 0 and byte 15 for row
    // 1.
    for (int row = 0; row < 2; ++row)
        image.pixels[(row * 2 + 1) * 4 + 3] = 0;
    return image;
}

TEST(LevelPaintItem, ReadsThePicturesAlphaUpToAndPastItsEdges)
{
    auto image = HalfClear();
    struct Case {
        glm::vec2 uv;
        bool transparent;
    };
    // With two columns, u 0.49 still falls in the left one and 0.5 is already in the right one.
    // Values outside 0 to 1 read the nearest edge, so 1.7 counts as right and -2 as left.
    for (const auto& c : {Case{{0, 0}, false}, Case{{0.49f, 0.99f}, false}, Case{{0.5f, 0.5f}, true},
             // The far edges lie one past the last pixel; they read the edge pixel.
             Case{{1, 1}, true}, Case{{1, 0}, true}, Case{{0, 1}, false}, Case{{1.7f, -0.3f}, true}, Case{{-2, 3}, false}})
        EXPECT_EQ(LevelPaintItem::Transparent(image, c.uv), c.transparent) << c.uv.x << ", " << c.uv.y;
    EXPECT_FALSE(LevelPaintItem::Transparent({}, {0.5f, 0.5f})) << "a picture that cannot be read takes every tap";
}

TEST(DrawMiniGame, OnlyTapsOnThePictureCountAndTheFourthFloodsIt)
{
    WordWorld world("[3]");
    world.Open("FruitsAndVegetablesMiniGame", "apple");
    world.Do("until DrawMiniGame 20");
    world.Do("wait 5");
    auto item = world.Do("tree");
    nlohmann::json rect;
    // If no node is named Outline, rect stays null with size 0, and the assertion stops the test
    // before the lambda can index it.
    for (const auto& node : item["nodes"])
        if (node["name"] == "Outline")
            rect = node["rect"];
    ASSERT_EQ(rect.size(), 4u);
    // From the picture's top left, as the screen counts.
    auto at = [&](float u, float v) {
        return "tap " + std::to_string(int(rect[0].get<float>() + rect[2].get<float>() * u)) + " " +
            std::to_string(int(rect[1].get<float>() + rect[3].get<float>() * v));
    };
    auto accepted = [&](const std::string& tap) {
        world.TakeSounds();
        world.Do(tap);
        world.Do("wait 0.05");
        return world.TakeSounds();
    };
    using Sounds = std::vector<std::string>;
    EXPECT_EQ(accepted(at(0.03f, 0.03f)), Sounds{}) << "the apple's transparent corner";
    EXPECT_EQ(accepted(at(0.5f, 0.5f)), (Sounds{"animal_sound", "DrawClickSound"}));
    world.Do("wait 0.5");
    EXPECT_EQ(accepted(at(0.5f, 0.5f)), Sounds{}) << "the very place of the last tap";
    EXPECT_EQ(accepted(at(0.4f, 0.6f)), (Sounds{"animal_sound", "DrawClickSound"}));
    // Only 0.05 seconds have passed since the last accepted tap. The same place is accepted after
    // the half-second wait below, so it was refused for its timing and not its position.
    EXPECT_EQ(accepted(at(0.6f, 0.6f)), Sounds{}) << "while the last spot still pops";
    world.Do("wait 0.5");
    EXPECT_EQ(accepted(at(0.6f, 0.6f)), (Sounds{"animal_sound", "DrawClickSound"}));
    world.Do("wait 0.5");
    EXPECT_EQ(accepted(at(0.45f, 0.4f)), (Sounds{"amazing", "DrawFinishSound"})) << "the finale says no word and no click";
    world.Do("wait 0.5");
    EXPECT_EQ(accepted(at(0.55f, 0.45f)), Sounds{}) << "a fifth tap";
    // Emptied here so that the front of the next batch is the end of this stage.
    world.TakeEvents();
    world.Do("play 1");
    EXPECT_EQ(world.TakeEvents().front(), (GameEvent{"level_step_completed", "apple", "Drawing"}));
}

} // namespace
} // namespace mibble::games::words::testing
