/*
 * Builds a demo screen from the engine's widgets, draws it in a real SDL window and reads the
 * pixels back. The scene is built, laid out and rendered anew for each window size, while the
 * fonts and the typeface are shared. Each picture is saved as a PNG for a person to look at, and
 * the test itself counts the dark pixels of the title.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "platform/display/SdlDisplay.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/text/SdlFonts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
constexpr Color kInk = Color::Hex(0x3A3160);

// Both anchors fall on one point, so the size given is the box's whole size and does not follow
// the parent's. The position is measured from that point, with y growing upwards: -90 from a top
// anchor lies below the edge.
RectTransform& Box(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rect = parent.AddChild(name).Add<RectTransform>();
    rect.SetAnchors(anchor);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

Label& Text(RectTransform& in, const std::shared_ptr<Typeface>& face, const std::string& text, float size, Color color)
{
    auto& rect = in.GetNode().AddChild("Text").Add<RectTransform>();
    // Keeps the text 12 from the sides and 6 from top and bottom, so a 300 by 96 button leaves it
    // 276 by 84.
    rect.Stretch({12, 6}, {-12, -6});
    auto& label = rect.GetNode().Add<Label>(face);
    label.SetText(text);
    // Shrinks no further than a third of the wanted size: 40 may go down to about 13.
    label.SetSizing(TextSize::ShrinkToFit, size / 3, size);
    label.SetColor(color);
    return label;
}

// A demo screen: a wrapped title, two buttons, a name field and a row of tiles that scrolls sideways.
void BuildDemo(Scene& scene, IDisplay& display, const std::shared_ptr<Typeface>& face)
{
    auto& canvas = scene.Root().AddChild("Canvas").Add<Canvas>(display);
    Node& root = canvas.GetNode();
    auto& back = root.AddChild("Back").Add<RectTransform>();
    back.Stretch();
    back.GetNode().Add<Picture>().SetColor(Color::Hex(0xFFF8EC));

    auto& title = Box(root, "Title", {0.5f, 1}, {0, -90}, {900, 120});
    auto& label = Text(title, face, "Which one is the duck? Tap the picture that quacks!", 56, kInk);
    // Replaces the shrinking that Text set up. At a fixed size of 48 the title has to wrap instead
    // of getting smaller.
    label.SetSizing(TextSize::Fixed, 0, 0);
    label.SetFontSize(48);

    const Color colors[] = {Color::Hex(0xFF7A6B), Color::Hex(0x8E6CF0)};
    const char* names[] = {"Play", "Continue"};
    for (int i = 0; i < 2; ++i) {
        // The centres fall at -170 and 170. With a width of 300 the inner edges are at -20 and 20,
        // a gap of 40.
        auto& rect = Box(root, "Button", {0.5f, 1}, {-170.0f + 340.0f * i, -230}, {300, 96});
        auto& picture = rect.GetNode().Add<Picture>();
        picture.SetColor(colors[i]);
        rect.GetNode().Add<Button>().SetTarget(&picture);
        Text(rect, face, names[i], 44, Color::Hex(0xFFFFFF));
    }

    auto& field = Box(root, "Field", {0.5f, 1}, {0, -350}, {640, 84});
    field.GetNode().Add<Picture>().SetColor(Color::Hex(0xFFFFFF));
    // The label comes first because the TextField is built on it.
    Label& typed = Text(field, face, "Robin", 40, kInk);
    typed.SetAlignment(Alignment::Left);
    field.GetNode().Add<TextField>(typed, nullptr).SetText("Robin");

    auto& viewport = Box(root, "Row", {0, 0}, {0, 0}, {0, 0});
    // The zeros given to Box are replaced here: the row spans the full width at any window size
    // and reaches from 60 to 300 above the bottom edge.
    viewport.SetAnchors({0, 0}, {1, 0});
    viewport.SetPivot({0.5f, 0});
    viewport.SetOffsets({0, 60}, {0, 300});
    viewport.GetNode().Add<RectMask>();
    // Six tiles 200 wide, 24 apart and from the ends.
    auto& content = Box(viewport.GetNode(), "Tiles", {0, 0.5f}, {0, 0}, {24 + 6 * 224, 220});
    content.SetPivot({0, 0.5f});
    viewport.GetNode().Add<ScrollView>(viewport, content).SetAxes(ScrollAxes::Horizontal);
    const char* animals[] = {"CAT", "COW", "LION", "DUCK", "ELEPHANT", "HIPPOPOTAMUS"};
    const Color tints[] = {Color::Hex(0xBDE8FF), Color::Hex(0xD4F0C8), Color::Hex(0xFFE9A8), Color::Hex(0xFFD2CC)};
    for (int i = 0; i < 6; ++i) {
        // Placed by its centre: the first at 24 + 100 = 124, the last at 1244. That one ends at
        // 1344 and leaves 24 before the content's edge.
        auto& tile = Box(content.GetNode(), "Tile", {0, 0}, {124.0f + 224.0f * i, 110}, {200, 220});
        // Four tints serve six tiles; the fifth and sixth take the first two again.
        tile.GetNode().Add<Picture>().SetColor(tints[i % 4]);
        auto& name = Box(tile.GetNode(), "Name", {0.5f, 0}, {0, 16}, {184, 56});
        name.SetPivot({0.5f, 0});
        Text(name, face, animals[i], 40, kInk);
    }
}

TEST(TextScreenshot, DemoCanvasIsSharpAtTwoSizes)
{
    platform::SdlFonts fonts;
    auto face = std::make_shared<Typeface>(fonts, kFont);
    platform::SdlImageCodec codec;
    for (Size size : {Size{1280, 720}, Size{1024, 768}}) {
        platform::SdlDisplay display("widgets", size, platform::WindowMode::Windowed);
        Scene scene("demo");
        BuildDemo(scene, display, face);
        // Laid out by hand before drawing, as no game loop runs here.
        scene.Root().Find("Canvas")->Get<Canvas>()->Layout();
        Renderer renderer(display);
        Scene* scenes[] = {&scene};
        renderer.Render(scenes, Color::Hex(0xFFFFFF));
        Image shot = display.ReadPixels();
        // Stops on a wrong width, because the pixel index below is worked out from size.
        ASSERT_EQ(shot.width, size.width);

        auto png = codec.EncodePng(shot);
        auto path = std::filesystem::path(::testing::TempDir()) / ("widgets-" + std::to_string(size.width) + ".png");
        // Written before the ink is counted, so a failed count still leaves its picture, and the
        // message gives the path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

        // The title's ink is there, dark, and on the cream background around it.
        int dark = 0;
        // The top quarter is enough: 180 rows of 720, or 192 of 768.
        for (int y = 0; y < size.height / 4; ++y)
            for (int x = 0; x < size.width; ++x) {
                const std::uint8_t* p = &shot.pixels[(std::size_t(y) * size.width + x) * 4];
                // The ink 3A3160 has red 58 and blue 96 and counts; the cream FFF8EC, with 255 and
                // 236, does not. Each true result adds one.
                dark += p[0] < 100 && p[2] < 140;
            }
        EXPECT_GT(dark, 500) << path;
    }
}

} // namespace
