/*
 * Turns a glyph template into scene nodes: a root with the ink, a child per stroke and, under
 * that, a child per point with its own dot node. Ink comes first because its ToLocal places the
 * points, and each stroke's points exist before the path that takes them. The finished component
 * keeps weak links to the ink and paths.
 */
#include "games/tracing/template/DrawLetterGlyph.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace mibble::games::tracing {

namespace {
// Dots and the guide stand in front of the ink.
constexpr float kDotDepth = -0.02f;
} // namespace

DrawLetterGlyph::DrawLetterGlyph(GlyphInk& ink, std::vector<DrawPath*> paths)
    : _ink(ink)
{
    for (auto* path : paths)
        _paths.emplace_back(path);
}

std::vector<DrawPath*> DrawLetterGlyph::DrawPaths() const
{
    std::vector<DrawPath*> paths;
    // Destroyed paths are left out, so an index here matches the template's stroke only while all
    // of them live.
    for (const auto& path : _paths)
        if (path)
            paths.push_back(path.Get());
    return paths;
}

DrawLetterGlyph& BuildGlyph(engine::Node& parent, const DrawLetterTemplate& glyph, const GlyphKit& kit,
                            std::shared_ptr<engine::PaintableTexture> track)
{
    auto& root = parent.AddChild("Glyph");
    auto& ink = root.Add<GlyphInk>(kit.display, glyph, kit.worldPerUnit, kit.look, std::move(track));
    // Points between dots: 50 units a dot over a spacing of 10 gives 5. Both lower bounds of 1
    // matter, as they keep the division and the later remainder from dividing by zero.
    int stride = std::max(1, int(std::lround(kit.dotEvery / std::max(1.0f, glyph.spacing))));
    std::vector<DrawPath*> paths;
    for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
        const auto& stroke = glyph.strokes[s];
        auto& strokeNode = root.AddChild("Stroke" + std::to_string(s + 1));
        std::vector<DrawPoint*> points;
        for (std::size_t p = 0; p < stroke.points.size(); ++p) {
            auto& pointNode = strokeNode.AddChild("Point" + std::to_string(p));
            pointNode.SetLocalPosition(glm::vec3(ink.ToLocal(stroke.points[p]), kDotDepth));
            auto& dotNode = pointNode.AddChild("Dot");
            auto& dot = dotNode.Add<engine::SpriteRenderer>();
            bool end = p == 0 || p + 1 == stroke.points.size();
            // The last dot before the end would crowd the end's larger sprite.
            bool nearEnd = p + std::size_t(stride) / 2 + 1 >= stroke.points.size();
            // With a stride of 5 and 23 points, dots fall on 0, 5, 10, 15 and 22; 20 is dropped
            // for being too near the end.
            if (end || (p % std::size_t(stride) == 0 && !nearEnd)) {
                dot.SetSprite(kit.dot);
                dot.SetSize(glm::vec2(kit.dotSize));
            }
            // Points without a dot sprite are still added, since the follower moves along all of
            // them.
            points.push_back(&pointNode.Add<DrawPoint>(kit.tweens, dot, ink, s, p));
        }
        paths.push_back(&strokeNode.Add<DrawPath>(kit.tweens, std::move(points)));
    }
    return root.Add<DrawLetterGlyph>(ink, std::move(paths));
}

} // namespace mibble::games::tracing
