/*
 * Puts pictures through an SDL display and a PNG codec and checks the pixels that come out. The
 * drawing test takes a solid Image through a texture, a sprite in a scene and the Renderer, then
 * reads the screen back. The codec tests compare decoded pixels with the ones that went in or are
 * known beforehand. The last test steps an Engine by hand, with a scene built by a coroutine, and
 * checks when Draw reports that it drew.
 */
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

// Pixels lie row by row, four bytes each: in a picture 320 wide, (260, 90) starts at byte (90 *
// 320 + 260) * 4 = 116240. The place must lie inside the picture, and the pointer holds only while
// the picture lives unchanged.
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
    // PixelAt steps by the width, so a shot of another size must stop the test before the samples
    // below are taken.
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
    // The alpha of 128 matters here: a codec that multiplied colours by alpha would turn the 10
    // into about 5 and fail.
    EXPECT_EQ(back.pixels, image.pixels);

    // The first half still begins with a whole PNG signature, so the decoder has to notice the
    // missing data, not just an unknown format.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    EXPECT_THROW(codec.Decode(truncated), std::runtime_error);
    std::vector<std::uint8_t> garbage(100, 0x42);
    EXPECT_THROW(codec.Decode(garbage), std::runtime_error);
}

TEST(ImageCodec, GivesAPictureWithoutTransparencyAnOpaqueAlpha)
{
    // 3x2 pixels of 8-bit RGB, whose rows the decoder pads.
    const std::vector<std::uint8_t> rgb = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00,
        0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00, 0x00, 0x00, 0x1c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63,
        0xe0, 0x12, 0x91, 0xd3, 0x30, 0xb2, 0x71, 0x0b, 0x88, 0x62, 0x60, 0x64, 0x62, 0x66, 0x61, 0x65, 0x63, 0xe7, 0xe0, 0x04, 0x00, 0x18,
        0xbf, 0x01, 0xf0, 0xbe, 0xce, 0x3c, 0xf5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    Image image = platform::SdlImageCodec().Decode(rgb);
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // A row of three RGB pixels is 9 bytes before padding. If the copy took padding for colour,
    // the second row would no longer start at 1, 2, 3.
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}));
}

} // namespace

namespace {

using mibble::test_support::StillClock;

// The co_return makes this a coroutine, though it waits for nothing. The scene owns the box; the
// caller gets a plain pointer to move it by.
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
    // The loader writes through a reference to the local box, so that variable has to outlive the
    // load.
    engine.Scenes().Register("S", [&box](Scene* scene) { return BuildBox(scene, &box); });
    TaskScope scope;
    scope.Start(engine.Scenes().Load("S", LoadMode::Single));
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(engine.Draw());
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(engine.Draw());
    // No Frame runs between the move and Draw, so the changed position alone must call for a new
    // picture, and for one only.
    box->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(engine.Draw());
    EXPECT_FALSE(engine.Draw());
}

} // namespace
