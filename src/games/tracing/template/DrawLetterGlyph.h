// A glyph made from its template: the ink, and one stroke per template stroke with a point per template point.
#pragma once
#include "engine/scene/Component.h"
#include "games/tracing/ink/GlyphInk.h"
#include "games/tracing/path/DrawPath.h"

#include <vector>

namespace mibble::games::tracing {

class DrawLetterGlyph final : public engine::Component {
public:
    DrawLetterGlyph(GlyphInk& ink, std::vector<DrawPath*> paths);

    // In tracing order.
    std::vector<DrawPath*> DrawPaths() const;
    GlyphInk* Ink() const { return _ink.Get(); }

private:
    engine::Weak<GlyphInk> _ink;
    std::vector<engine::Weak<DrawPath>> _paths;
};

struct GlyphKit {
    engine::IDisplay& display;
    engine::TweenRunner& tweens;
    // The dot most points show; every few points along a stroke carry one, a dot per `dotEvery` glyph units.
    engine::SpriteRef dot;
    float dotSize = 0.14f;
    float dotEvery = 50;
    InkLook look;
    // World units of one glyph unit.
    float worldPerUnit = 0.0078f;
};

// Builds the glyph under `parent`, centred on it, around the track GlyphInk::PaintTrack painted for it with the kit's look.
DrawLetterGlyph& BuildGlyph(engine::Node& parent, const DrawLetterTemplate& glyph, const GlyphKit& kit,
                            std::shared_ptr<engine::PaintableTexture> track);

} // namespace mibble::games::tracing
