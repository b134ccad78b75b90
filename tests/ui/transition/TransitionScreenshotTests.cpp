/*
 * Renders the transition screen at a wide, a squarer and a very wide size, saves a picture of each
 * and checks the colours in three places. For each size it builds a new world, pictures, camera
 * and navigator, starts a load, runs it past its half and takes the shot. The font and the random
 * source are shared by all three.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ports/Clock.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "platform/text/SdlFonts.h"
#include "support/PackPictures.h"
#include "support/ShotWorld.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"
#include "engine/text/Typeface.h"
#include "ui/transition/MiniGamesTransitionScreen.h"
#include "ui/transition/TransitionScreenTemplate.h"

#include <gtest/gtest.h>

using namespace mibble;

namespace {

// A fixed sequence, so repeated runs draw the same picture. The unsigned arithmetic wraps at 64
// bits, which C++ defines.
struct SteadyRandom : engine::IRandom {
    std::uint64_t state = 7;
    std::uint64_t Next() override { return state = state * 6364136223846793005ull + 1442695040888963407ull; }
};

TEST(TransitionScreenshot, TheOverlayCoversTheSceneAtThreeSizes)
{
    platform::SdlFonts fonts;
    // An absolute path: the test needs this font installed on the machine.
    auto face = std::make_shared<engine::Typeface>(fonts, "/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
    // Made once outside the loop, so the sequence carries on from one size to the next; changing
    // the order of the sizes can change their pictures.
    SteadyRandom random;
    for (engine::Size size : {engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720}}) {
        test_support::ShotWorld world(size);
        test_support::PackPictures pack(&world.display);
        auto& camera = world.engine.Scenes().Find("game")->Root().AddChild("Camera").Add<engine::Camera>();
        camera.SetOrthographicSize(3.6f);
        ui::ScreenKit kit{world.display, camera, pack.pictures, pack.files, face};
        engine::Container container;
        auto& area = world.Root().AddChild("Transitions");
        area.Add<engine::RectTransform>().Stretch();
        auto& navigator = navigation::InstallStackNavigator(
            container, navigation::kTransitionNavigator, area,
            {ui::transition::MakeTransitionScreenTemplate(world.engine, kit, random)});
        navigator.Push<ui::transition::MiniGamesTransitionScreen>().StartLoading(1, {}, ui::transition::HideOnComplete::No);
        // Past the half: the star has turned gold and the sparkles fly.
        world.Run(40);
        engine::Image shot = world.Shot();
        std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        // Saved before the checks, so a failing size still leaves its picture to look at.
        test_support::SaveShot(pack.codec, shot, "transition-" + tag);
        // The meadow from edge to edge, its floor at the bottom corner, and the gold star in the middle.
        EXPECT_GT(test_support::Share(shot, {0, size.height - 20, 40, 20}, ui::theme::colors::Leaf), 0.9f) << tag;
        EXPECT_GT(test_support::Share(shot, {size.width - 40, size.height - 20, 40, 20}, ui::theme::colors::Leaf), 0.9f) << tag;
        int cx = size.width / 2, cy = size.height / 2;
        // A 20-pixel square centred 84 pixels above the middle; at 1280x720 it covers x 630 to 650
        // and y 266 to 286. Half is enough here, while the floor corners must be nearly solid.
        EXPECT_GT(test_support::Share(shot, {cx - 10, cy - 94, 20, 20}, ui::theme::colors::Sun), 0.5f) << tag;
    }
}

} // namespace
