#include "support/StillClock.h"
#include "engine/app/Engine.h"
#include "engine/ports/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/display/SdlDisplay.h"
#include "platform/display/SdlImageCodec.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::engine;

namespace {

Image Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        image.pixels.insert(image.pixels.end(), {r, g, b, a});
    return image;
}

const std::uint8_t* PixelAt(const Image& image, int x, int y) { return &image.pixels[(std::size_t(y) * image.width + x) * 4]; }

TEST(Display, DrawsASpriteWhereTheCameraPutsItAndReadsItBack)
{
    platform::SdlDisplay display("test", {320, 180}, platform::WindowMode::Windowed);
    Scene scene("test");
    auto& camera = scene.Root().AddChild("Camera").Add<Camera>();
    camera.SetOrthographicSize(0.9f); // 100 pixels a unit at 180 pixels high
    auto& sprite = scene.Root().AddChild("Box").Add<SpriteRenderer>();
    sprite.SetSprite(MakeSprite(display.CreateTexture(Solid(50, 50, 255, 0, 0, 255), TextureFilter::Linear), "red", 50));
    sprite.GetNode().SetLocalPosition({1, 0, 0});

    Renderer renderer(display);
    Scene* scenes[] = {&scene};
    renderer.Render(scenes, Color::Hex(0x0000FF));
    Image shot = display.ReadPixels();
    ASSERT_EQ(shot.width, 320);
    // The unit box sits 100 pixels right of the centre.
    auto* inside = PixelAt(shot, 260, 90);
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[2], 0);
    auto* outside = PixelAt(shot, 160, 90);
    EXPECT_EQ(outside[0], 0);
    EXPECT_EQ(outside[2], 255);
}

TEST(ImageCodec, RoundTripsPngAndRejectsBrokenFiles)
{
    platform::SdlImageCodec codec;
    Image image = Solid(4, 3, 10, 20, 30, 128);
    auto png = codec.EncodePng(image);
    Image back = codec.Decode(png);
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.pixels, image.pixels);

    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    EXPECT_THROW(codec.Decode(truncated), std::runtime_error);
    std::vector<std::uint8_t> garbage(100, 0x42);
    EXPECT_THROW(codec.Decode(garbage), std::runtime_error);
}

} // namespace

namespace {

using mibble::test_support::StillClock;

Task<> BuildBox(Scene* scene, Node** box)
{
    scene->Root().AddChild("Camera").Add<Camera>();
    *box = &scene->Root().AddChild("Box");
    co_return;
}

TEST(Display, AStillScreenIsNotDrawnAgain)
{
    platform::SdlDisplay display("test", {320, 180}, platform::WindowMode::Windowed);
    StillClock clock;
    Engine engine(clock, &display, &display);
    Node* box = nullptr;
    engine.Scenes().Register("S", [&box](Scene* scene) { return BuildBox(scene, &box); });
    TaskScope scope;
    scope.Start(engine.Scenes().Load("S", LoadMode::Single));
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(engine.Draw());
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(engine.Draw());
    box->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(engine.Draw());
    EXPECT_FALSE(engine.Draw());
}

} // namespace
