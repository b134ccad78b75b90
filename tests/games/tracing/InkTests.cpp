// Every glyph fully inked: solid inside the stroke, nothing past its edge but where another stroke lies, one
// colour where strokes cross. Writes the sheet of all of them, track and ink, for a person to look at.
#include "TracingWorld.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::games::tracing;
using namespace mibble::games::tracing::testing;

namespace {

// One texel a glyph unit, as on a 720-pixel screen.
const InkLook kLook{engine::Color::Hex(0xFF7A6B), engine::Color::Hex(0xEDE4D3), engine::Color::Hex(0xE2D6C1), 7, 3, 1};

// Flooring picks the texel that holds the point. A plain cast to int would round toward zero and
// turn -0.4 into texel 0 instead of -1.
float Alpha(const GlyphInk& ink, glm::vec2 glyphPoint)
{
    glm::vec2 p = ink.ToTexels(glyphPoint);
    return ink.InkPicture().PixelAt(int(std::floor(p.x)), int(std::floor(p.y))).a;
}

// Measures to the strokes' centre lines, not to the edge of the ink, so a caller compares the
// result with half the stroke's width. A glyph without points gives 1e9.
float DistanceToInk(const DrawLetterTemplate& glyph, glm::vec2 p)
{
    float best = 1e9f;
    for (const auto& stroke : glyph.strokes)
        for (std::size_t i = 0; i < stroke.points.size(); ++i) {
            // The last point is paired with itself, so a stroke of a single point is measured too.
            glm::vec2 a = stroke.points[i], b = stroke.points[std::min(i + 1, stroke.points.size() - 1)];
            glm::vec2 ab = b - a;
            // Projects p on the segment and clamps it to the ends: for a = (0,0), b = (10,0), p =
            // (15,0) the share 150 / 100 is cut to 1, and the distance is 5. A segment without
            // length takes t = 0, which avoids dividing by zero.
            float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
            best = std::min(best, glm::length(p - (a + t * ab)));
        }
    return best;
}

// Straight colour laid over the sheet.
void Lay(engine::Image& sheet, const engine::Image& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.pixels[(std::size_t(y) * picture.width + x) * 4];
            // Nothing is clipped here, so the picture placed at left, top has to lie wholly within
            // the sheet.
            std::uint8_t* q = &sheet.pixels[(std::size_t(top + y) * sheet.width + left + x) * 4];
            float a = p[3] / 255.0f;
            // Blends the three colour bytes and leaves the sheet's own alpha at the 255 it was
            // filled with.
            for (int c = 0; c < 3; ++c)
                q[c] = std::uint8_t(std::lround(p[c] * a + q[c] * (1 - a)));
        }
}

} // namespace

TEST(GlyphInk, EveryGlyphFullyInkedIsSolidToItsEdgeWithoutBumpsOrDarkerCrossings)
{
    engine::testing::FakeDisplay display;
    // Six columns and six rows give 36 cells, just enough for the 26 letters and 10 numbers of
    // AllGlyphs.
    constexpr int kColumns = 6, kCell = 600;
    engine::Image sheet{kColumns * kCell, 6 * kCell, {}};
    sheet.pixels.assign(std::size_t(sheet.width) * sheet.height * 4, 255);
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4)
        sheet.pixels[i] = 0xFF, sheet.pixels[i + 1] = 0xF8, sheet.pixels[i + 2] = 0xEC;

    auto glyphs = AllGlyphs();
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        auto glyph = DrawLetterTemplate::FromJson(PackStrokes(glyphs[g]));
        GlyphInk ink(display, glyph, 0.01f, kLook, GlyphInk::PaintTrack(glyph, 0.01f, kLook));
        for (std::size_t s = 0; s < glyph.strokes.size(); ++s)
            for (std::size_t p = 0; p < glyph.strokes[s].points.size(); ++p)
                ink.Reveal(s, p);
        const auto& picture = ink.InkPicture();
        float half = glyph.strokeWidth / 2;
        for (const auto& stroke : glyph.strokes)
            for (std::size_t p = 0; p + 1 < stroke.points.size(); ++p) {
                glm::vec2 a = stroke.points[p], b = stroke.points[p + 1];
                // Points that nearly coincide have no direction, and normalizing their difference
                // would divide by about zero.
                if (glm::length(b - a) < 1e-3f)
                    continue;
                glm::vec2 normal = glm::normalize(glm::vec2(a.y - b.y, b.x - a.x));
                for (float side : {-1.0f, 1.0f}) {
                    for (float share : {0.0f, 0.3f, 0.6f, 0.95f}) {
                        // Samples run from the centre line almost to the edge, on both sides. With
                        // a width of 70, half is 35 and the farthest sample lies 0.95 * 33.5,
                        // about 31.8 units out.
                        glm::vec2 inside = (a + b) / 2.0f + normal * side * share * (half - 1.5f);
                        ASSERT_GT(Alpha(ink, inside), 0.99f) << glyphs[g] << " has a gap at " << inside.x << "," << inside.y;
                    }
                    glm::vec2 outside = (a + b) / 2.0f + normal * side * (half + 2.5f);
                    // Ink beyond the edge is accepted where another part of the glyph explains it.
                    // With half at 35 the sample is 37.5 from this segment's middle, so some
                    // centre line must pass within 37.
                    if (Alpha(ink, outside) >= 0.02f)
                        ASSERT_LE(DistanceToInk(glyph, outside), half + 2) << glyphs[g] << " bulges at " << outside.x << "," << outside.y;
                }
            }
        const auto& pixels = picture.Pixels().pixels;
        // Fully clear texels are skipped, as their colour bytes are not seen. Partly covered ones
        // must hold the full ink colour, with the soft edge in alpha alone.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i + 3] > 0)
                ASSERT_TRUE(pixels[i] == 0xFF && pixels[i + 1] == 0x7A && pixels[i + 2] == 0x6B) << glyphs[g] << " is not one colour";

        // Centres the picture in its cell: glyph 7 goes to column 1, row 1, starting from 600, 600
        // plus half of the room left over.
        int left = int(g % kColumns) * kCell + (kCell - picture.PixelSize().width) / 2;
        int top = int(g / kColumns) * kCell + (kCell - picture.PixelSize().height) / 2;
        // The track goes down first, so that the ink covers it.
        Lay(sheet, ink.TrackPicture().Pixels(), left, top);
        Lay(sheet, picture.Pixels(), left, top);
    }
    platform::SdlImageCodec codec;
    test_support::SaveShot(codec, sheet, "tracing-ink-sheet");
}
