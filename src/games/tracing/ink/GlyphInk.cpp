#include "games/tracing/ink/GlyphInk.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace mibble::games::tracing {

namespace {

glm::vec2 Texels(const InkLook& look, glm::vec2 glyphPoint) { return (glyphPoint + glm::vec2(GlyphInk::kPadding)) * look.texelsPerUnit; }

engine::Size PictureSize(const DrawLetterTemplate& glyph, const InkLook& look)
{
    glm::vec2 padded = glyph.box + glm::vec2(2 * GlyphInk::kPadding);
    return {int(std::ceil(padded.x * look.texelsPerUnit)), int(std::ceil(padded.y * look.texelsPerUnit))};
}

engine::Brush Brush(const InkLook& look, float radius, engine::Color color)
{
    float pixels = radius * look.texelsPerUnit;
    // A pixel and a half of soft edge: smooth at any size, never blurry.
    return {color, pixels, std::max(0.0f, 1.0f - 1.5f / pixels)};
}

} // namespace

std::shared_ptr<engine::PaintableTexture> GlyphInk::PaintTrack(const DrawLetterTemplate& glyph, float worldPerUnit, const InkLook& look)
{
    auto track = std::make_shared<engine::PaintableTexture>(PictureSize(glyph, look), engine::Color{0, 0, 0, 0},
                                                            look.texelsPerUnit / worldPerUnit);
    float ink = glyph.strokeWidth / 2;
    // Every rim first, so that no rim runs across another stroke's track.
    for (float radius : {ink + look.trackMargin + look.rimWidth, ink + look.trackMargin}) {
        auto brush = Brush(look, radius, radius > ink + look.trackMargin ? look.trackRim : look.track);
        for (const auto& stroke : glyph.strokes) {
            track->BeginStroke(Texels(look, stroke.points.front()), brush);
            for (auto point : stroke.points)
                track->StrokeTo(Texels(look, point), brush);
            track->Stamp(Texels(look, stroke.points.back()), brush);
        }
    }
    return track;
}

GlyphInk::GlyphInk(engine::IDisplay& display, DrawLetterTemplate glyph, float worldPerUnit, InkLook look,
                   std::shared_ptr<engine::PaintableTexture> track)
    : _glyph(std::move(glyph))
    , _worldPerUnit(worldPerUnit)
    , _look(look)
    , _track(std::move(track))
{
    _track->Show(display);
    _ink = std::make_unique<engine::PaintableTexture>(display, PictureSize(_glyph, _look), engine::Color{0, 0, 0, 0},
                                                      _look.texelsPerUnit / _worldPerUnit);
    for (const auto& stroke : _glyph.strokes)
        _revealed.emplace_back(stroke.points.size(), false);
}

glm::vec2 GlyphInk::ToTexels(glm::vec2 glyphPoint) const { return Texels(_look, glyphPoint); }

void GlyphInk::Awake()
{
    // The box's centre is the node's origin, so the pictures sit where ToLocal puts the points.
    auto& track = GetNode().AddChild("Track").Add<engine::SpriteRenderer>();
    track.SetSprite(_track->GetSprite());
    auto& ink = GetNode().AddChild("Ink").Add<engine::SpriteRenderer>();
    ink.GetNode().SetLocalPosition({0, 0, -0.01f});
    ink.SetSprite(_ink->GetSprite());
    _trackView = track;
    _inkView = ink;
}

glm::vec2 GlyphInk::ToLocal(glm::vec2 p) const
{
    return {(p.x - _glyph.box.x / 2) * _worldPerUnit, (_glyph.box.y / 2 - p.y) * _worldPerUnit};
}

void GlyphInk::PaintPiece(engine::PaintableTexture& texture, std::size_t stroke, std::size_t point, float radius,
                          engine::Color color)
{
    const auto& points = _glyph.strokes[stroke].points;
    glm::vec2 from = ToTexels(points[point]);
    glm::vec2 to = point + 1 < points.size() ? ToTexels(points[point + 1]) : from;
    auto brush = Brush(_look, radius, color);
    // A piece that carries on from the one painted last goes on with its stroke rather than stamping again.
    bool carriesOn = &texture == _ink.get() && _inkRun == std::pair{stroke, point};
    if (!carriesOn)
        texture.BeginStroke(from, brush);
    texture.StrokeTo(to, brush);
    // Stamps fall a spacing apart, so the stroke's end gets one of its own to round it off.
    if (point + 1 >= points.size())
        texture.Stamp(to, brush);
    if (&texture == _ink.get())
        _inkRun = {stroke, point + 1};
}

void GlyphInk::Reveal(std::size_t stroke, std::size_t point)
{
    if (stroke >= _revealed.size() || point >= _revealed[stroke].size() || _revealed[stroke][point])
        return;
    _revealed[stroke][point] = true;
    if (!_repaint)
        PaintPiece(*_ink, stroke, point, _glyph.strokeWidth / 2, _look.ink);
}

void GlyphInk::Hide(std::size_t stroke, std::size_t point)
{
    if (stroke >= _revealed.size() || point >= _revealed[stroke].size() || !_revealed[stroke][point])
        return;
    _revealed[stroke][point] = false;
    // Many pieces are usually hidden together, so the picture is repainted once, at the end of the frame.
    _repaint = true;
}

bool GlyphInk::Revealed(std::size_t stroke, std::size_t point) const
{
    return stroke < _revealed.size() && point < _revealed[stroke].size() && _revealed[stroke][point];
}

float GlyphInk::Coverage() const
{
    std::size_t all = 0, shown = 0;
    for (const auto& stroke : _revealed)
        for (bool piece : stroke)
            ++all, shown += piece ? 1 : 0;
    return all ? float(shown) / float(all) : 0.0f;
}

void GlyphInk::Repaint()
{
    _repaint = false;
    _ink->Clear();
    _inkRun.reset();
    for (std::size_t s = 0; s < _revealed.size(); ++s)
        for (std::size_t p = 0; p < _revealed[s].size(); ++p)
            if (_revealed[s][p])
                PaintPiece(*_ink, s, p, _glyph.strokeWidth / 2, _look.ink);
}

void GlyphInk::LateUpdate(double /*deltaSeconds*/)
{
    if (_repaint)
        Repaint();
    if (_track->Apply() && _trackView)
        _trackView->MarkChanged();
    if (_ink->Apply() && _inkView)
        _inkView->MarkChanged();
}

} // namespace mibble::games::tracing
