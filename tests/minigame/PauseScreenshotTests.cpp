/*
 * Renders the home and pause screens at three canvas sizes, saves a picture of each, and checks
 * small patches by the share of their pixels in a given colour. Each size gets a world, pictures
 * and overlays of its own; the typeface is shared.
 */
#include "PauseWorld.h"
#include "engine/ui/Button.h"
#include "minigame/pause/HomeScreenProvider.h"
#include "platform/text/SdlFonts.h"
#include "support/ShotWorld.h"
#include "ui/theme/Theme.h"

#include <gtest/gtest.h>

using namespace mibble;
using ui::theme::colors::Sky;

TEST(PauseScreenshot, HomeButtonAndPauseScreenAtThreeSizes)
{
    platform::SdlFonts fonts;
    auto face = std::make_shared<engine::Typeface>(fonts, "/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}}) {
        test_support::ShotWorld world(size);
        test_support::PackPictures pack(&world.display);
        minigame::testing::Overlays overlays(world.engine, world.Root(), pack.pictures, face);
        overlays.Provider().ShowHomeScreen();
        world.Run(40);
        engine::Image home = world.Shot();
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        test_support::SaveShot(pack.codec, home, "home-" + tag);
        // The white disc stands in the top left corner, on the sky.
        int disc = int(112 * size.height / 720.0f);
        // The patch grows with the canvas height. At 720 the disc is 112, so the patch starts at
        // 44, 28 and measures 37 by 18.
        EXPECT_GT(test_support::Share(home, {int(disc * 0.4f), int(disc * 0.25f), disc / 3, disc / 6}, ui::theme::colors::White), 0.5f) << tag;
        // The same patch is measured again after the click: over 0.9 sky here, under 0.1 once the
        // veil lies on it.
        EXPECT_GT(test_support::Share(home, {size.width / 2, 10, 40, 40}, Sky), 0.9f) << tag;

        // Calls the click handler directly, so no touch position has to be worked out for each
        // size.
        world.Root().Find("Home/HomeScreenWrapper/HomeScreen/Safe/Stroke/HomeButton")->Get<engine::Button>()->OnPointerClick({});
        world.Run(40);
        engine::Image paused = world.Shot();
        test_support::SaveShot(pack.codec, paused, "pause-" + tag);
        // The veil darkens the sky.
        EXPECT_LT(test_support::Share(paused, {size.width / 2, 10, 40, 40}, Sky), 0.1f) << tag;
    }
}
