#include "games/tracing/ink/GlyphInk.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace mibble::games::tracing {

GlyphInk::GlyphInk(engine::IDisplay& display, DrawLetterTemplate glyph, float worldPerUnit, InkLook look)
    : _glyph(std::move(glyph))
    , _worldPerUnit(worldPerUnit)
    , _look(look)
{
    glm::vec2 padded = _glyph.box + glm::vec2(2 * kPadding);
    engine::Size size{int(std::ceil(padded.x * _look.texelsPerUnit)), int(std::ceil(padded.y * _look.texelsPerUnit))};
    float pixelsPerWorldUnit = _look.texelsPerUnit / _worldPerUnit;
    _track = std::make_unique<engine::PaintableTexture>(display, size, engine::Color{0, 0, 0, 0}, pixelsPerWorldUnit);
    _ink = std::make_unique<engine::PaintableTexture>(display, size, engine::Color{0, 0, 0, 0}, pixelsPerWorldUnit);
    for (const auto& stroke : _glyph.strokes)
        _revealed.emplace_back(stroke.points.size(), false);
    PaintTrack();
}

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

engine::Brush GlyphInk::Brush(float radius, engine::Color color) const
{
    float pixels = radius * _look.texelsPerUnit;
    // A pixel and a half of soft edge: smooth at any size, never blurry.
    return {color, pixels, std::max(0.0f, 1.0f - 1.5f / pixels)};
}

void GlyphInk::PaintPiece(engine::PaintableTexture& texture, std::size_t stroke, std::size_t point, float radius,
                          engine::Color color)
{
    const auto& points = _glyph.strokes[stroke].points;
    glm::vec2 from = ToTexels(points[point]);
    glm::vec2 to = point + 1 < points.size() ? ToTexels(points[point + 1]) : from;
    auto brush = Brush(radius, color);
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

void GlyphInk::PaintTrack()
{
    float ink = _glyph.strokeWidth / 2;
    // Every rim first, so that no rim runs across another stroke's track.
    for (float radius : {ink + _look.trackMargin + _look.rimWidth, ink + _look.trackMargin}) {
        auto brush = Brush(radius, radius > ink + _look.trackMargin ? _look.trackRim : _look.track);
        for (const auto& stroke : _glyph.strokes) {
            _track->BeginStroke(ToTexels(stroke.points.front()), brush);
            for (auto point : stroke.points)
                _track->StrokeTo(ToTexels(point), brush);
            _track->Stamp(ToTexels(stroke.points.back()), brush);
        }
    }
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
