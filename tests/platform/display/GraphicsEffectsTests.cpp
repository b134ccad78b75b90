// Painting, blurring and masking drawn offscreen and read back.
#include "../Painted.h"
#include "engine/render/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "platform/display/SdlDisplay.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace mibble;
using namespace mibble::engine;

namespace {

constexpr int kSide = 64;

void Line(PaintableTexture& texture, glm::vec2 from, glm::vec2 to, const Brush& brush)
{
    texture.BeginStroke(from, brush);
    texture.StrokeTo(to, brush);
}

// One unit a pixel, origin bottom left, drawn in tree order.
class PixelView : public View {
public:
    glm::mat4 WorldToPixels(Size screen) const override
    {
        return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0, float(screen.height), 0)), glm::vec3(1, -1, 1));
    }
    Order DrawOrder() const override { return Order::ByTree; }
};

Image Picture(int side, const std::function<fixtures::Rgba(int, int)>& at) { return fixtures::Painted(side, side, at); }

const std::uint8_t* PixelAt(const Image& image, int x, int y) { return &image.pixels[(std::size_t(y) * image.width + x) * 4]; }

struct Stage {
    platform::SdlDisplay display{"test", {kSide, kSide}, platform::WindowMode::Windowed};
    Scene scene{"test"};
    Renderer renderer{display};

    Node& ViewNode(int depth)
    {
        auto& node = scene.Root().AddChild("View");
        node.Add<PixelView>().SetDepth(depth);
        return node;
    }
    SpriteRef SpriteOf(const Image& image) { return MakeSprite(display.CreateTexture(image, TextureFilter::Linear), "picture", 1); }
    SpriteRenderer& Show(Node& parent, const Image& image, glm::vec2 at)
    {
        auto& node = parent.AddChild("Picture");
        node.SetLocalPosition({at.x, at.y, 0});
        auto& sprite = node.Add<SpriteRenderer>();
        sprite.SetSprite(SpriteOf(image));
        return sprite;
    }
    Image Shot(Color clear = Color::Hex(0x0000FF))
    {
        Scene* scenes[] = {&scene};
        renderer.Render(scenes, clear);
        return display.ReadPixels();
    }
};

TEST(PaintableTexture, AStrokeIsPaintedInMemoryAndShowsOnceApplied)
{
    Stage stage;
    PaintableTexture canvas(stage.display, {kSide, kSide}, {0, 0, 0, 0}, 1);
    Brush red{Color::Hex(0xFF0000), 4};
    Line(canvas, {10, 20}, {54, 20}, red);
    EXPECT_GT(canvas.PixelAt(32, 20).a, 0.99f);
    EXPECT_EQ(canvas.PixelAt(32, 20).r, 1.0f);
    EXPECT_EQ(canvas.PixelAt(32, 40).a, 0.0f);
    // Edges are soft, and reads past the edge take the edge pixel.
    float rim = canvas.PixelAt(32, 23).a;
    EXPECT_GT(rim, 0.0f);
    EXPECT_LT(rim, 1.0f);
    EXPECT_EQ(canvas.PixelAt(-9, 20), canvas.PixelAt(0, 20));
    EXPECT_EQ(canvas.PixelAt(32, 999), canvas.PixelAt(32, kSide - 1));

    auto& shown = stage.Show(stage.ViewNode(0), Image{}, {kSide / 2.0f, kSide / 2.0f});
    shown.SetSprite(canvas.GetSprite());
    EXPECT_TRUE(canvas.Apply());
    EXPECT_FALSE(canvas.Apply());
    Image shot = stage.Shot();
    // Texture row 20 from the top is screen row 20 from the top.
    EXPECT_EQ(PixelAt(shot, 32, 20)[0], 255);
    EXPECT_EQ(PixelAt(shot, 32, 20)[2], 0);
    EXPECT_EQ(PixelAt(shot, 32, 40)[2], 255);
    EXPECT_EQ(PixelAt(shot, 4, 20)[2], 255);
}

// Only the changed area is sent after the first upload: what shows must be what sending the whole picture shows.
TEST(PaintableTexture, LaterStrokesSendOnlyTheirAreaAndShowAsTheWholePictureWould)
{
    Stage stage;
    PaintableTexture canvas(stage.display, {kSide, kSide}, {0, 0, 0, 0}, 1);
    auto& shown = stage.Show(stage.ViewNode(0), Image{}, {kSide / 2.0f, kSide / 2.0f});
    shown.SetSprite(canvas.GetSprite());
    Line(canvas, {10, 20}, {54, 20}, {Color::Hex(0xFF0000), 4});
    ASSERT_TRUE(canvas.Apply());
    Image first = stage.Shot();
    // One stroke in the middle, one hanging over the far corner.
    Line(canvas, {20, 40}, {30, 44}, {Color::Hex(0x00FF00, 0.5f), 3});
    canvas.Stamp({kSide - 1.0f, kSide - 2.0f}, {Color::Hex(0x0000FF), 5});
    ASSERT_TRUE(canvas.Apply());
    Image partial = stage.Shot();
    EXPECT_NE(PixelAt(partial, 25, 42)[1], PixelAt(first, 25, 42)[1]);
    EXPECT_EQ(PixelAt(partial, 32, 20)[0], 255);
    stage.display.UpdateTexture(*canvas.GetSprite()->texture, canvas.Pixels());
    Image whole = stage.Shot();
    EXPECT_EQ(partial.pixels, whole.pixels);
}

TEST(PaintableTexture, ASlowDragPaintsAsEvenlyAsOneLineAndErasingReveals)
{
    platform::SdlDisplay display("test", {kSide, kSide}, platform::WindowMode::Windowed);
    Brush brush{Color::Hex(0x00FF00, 0.3f), 6};
    PaintableTexture line(display, {kSide, kSide});
    Line(line, {5, 30}, {59, 30}, brush);
    PaintableTexture drag(display, {kSide, kSide});
    drag.BeginStroke({5, 30}, brush);
    for (float x = 5.7f; x < 59; x += 0.7f)
        drag.StrokeTo({x, 30}, brush);
    drag.StrokeTo({59, 30}, brush);
    int worst = 0;
    for (std::size_t i = 0; i < line.Pixels().pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(line.Pixels().pixels[i]) - int(drag.Pixels().pixels[i])));
    EXPECT_LE(worst, 3);
    // Even along its length: the middle is as strong as a point a little further on.
    EXPECT_NEAR(line.PixelAt(30, 30).a, line.PixelAt(31, 30).a, 0.02f);

    PaintableTexture cover(display, {kSide, kSide}, Color::Hex(0xFFFFFF));
    Line(cover, {5, 30}, {59, 30}, {Color{}, 6, 0.5f, Brush::Mode::Erase});
    EXPECT_EQ(cover.PixelAt(30, 30).a, 0.0f);
    EXPECT_EQ(cover.PixelAt(30, 50).a, 1.0f);
}

// A brush grown over the whole picture, as a finished colouring-in does, fills it; more of the same paint changes
// nothing and so sends nothing, while paint that does change it still goes.
TEST(PaintableTexture, ABrushOverThePictureFillsItAndPaintOverTheSamePaintSendsNothing)
{
    platform::SdlDisplay display("test", {kSide, kSide}, platform::WindowMode::Windowed);
    PaintableTexture canvas(display, {kSide, kSide});
    canvas.Stamp({20, 20}, {Color::Hex(0x00FF00, 0.4f), 6});
    ASSERT_TRUE(canvas.Apply());
    const Brush white{Color::Hex(0xFFFFFF), kSide * 1.5f, 0.7f};
    canvas.Stamp({kSide / 2.0f, kSide / 2.0f}, white);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ASSERT_EQ(canvas.PixelAt(x, y), Color::Hex(0xFFFFFF)) << x << "," << y;
    EXPECT_TRUE(canvas.Apply());
    canvas.Stamp({kSide / 2.0f, kSide / 2.0f}, white);
    canvas.Stamp({3, 60}, {Color::Hex(0xFFFFFF), 5});
    EXPECT_FALSE(canvas.Apply());
    canvas.Stamp({3, 60}, {Color::Hex(0xFF0000, 0.5f), 5});
    EXPECT_TRUE(canvas.Apply());
    EXPECT_LT(canvas.PixelAt(3, 60).g, 1.0f);
}

TEST(SpriteMask, ASquareSeenThroughACircleLeavesTheCornersEmpty)
{
    Stage stage;
    constexpr int kMask = 48;
    auto& maskNode = stage.ViewNode(0).AddChild("Mask");
    maskNode.SetLocalPosition({kSide / 2.0f, kSide / 2.0f, 0});
    auto& mask = maskNode.Add<SpriteMask>();
    mask.SetSprite(stage.SpriteOf(Picture(kMask, [](int x, int y) -> std::array<std::uint8_t, 4> {
        float dx = x + 0.5f - kMask / 2.0f, dy = y + 0.5f - kMask / 2.0f;
        return {255, 255, 255, std::uint8_t(dx * dx + dy * dy < kMask * kMask / 4.0f ? 255 : 0)};
    })));
    // The square is wider than the mask, so parts of it lie outside the mask's quad too.
    stage.Show(maskNode, Picture(kSide, [](int, int) { return std::array<std::uint8_t, 4>{255, 0, 0, 255}; }), {0, 0});

    Image shot = stage.Shot();
    auto isBackground = [&](int x, int y) { return PixelAt(shot, x, y)[0] == 0 && PixelAt(shot, x, y)[2] == 255; };
    auto isSquare = [&](int x, int y) { return PixelAt(shot, x, y)[0] == 255 && PixelAt(shot, x, y)[2] == 0; };
    EXPECT_TRUE(isSquare(32, 32));
    EXPECT_TRUE(isSquare(32, 12));
    EXPECT_TRUE(isSquare(12, 32));
    // Corners of the mask's quad, inside the square.
    for (auto [x, y] : {std::pair{10, 10}, {53, 10}, {10, 53}, {53, 53}})
        EXPECT_TRUE(isBackground(x, y)) << x << "," << y;
    // Outside the mask's quad altogether.
    EXPECT_TRUE(isBackground(3, 32));
    EXPECT_TRUE(isBackground(32, 61));
}

} // namespace
