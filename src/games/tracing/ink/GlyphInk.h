// The track and the ink of one glyph, painted in memory and shown as two pictures. A piece of ink runs from one
// point of a stroke to the next with round ends, so pieces laid end to end, and strokes that cross, join without
// gaps, bumps or darker overlaps: the ink is one opaque colour. Hiding a piece repaints what stays revealed.
#pragma once
#include "engine/render/PaintableTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "games/tracing/template/DrawLetterTemplate.h"

#include <memory>
#include <optional>
#include <vector>

namespace mibble::games::tracing {

struct InkLook {
    engine::Color ink;
    engine::Color track;
    engine::Color trackRim;
    // Glyph units the track reaches beyond the ink on each side, and its rim beyond that.
    float trackMargin = 7;
    float rimWidth = 3;
    // Texture pixels per glyph unit: about the screen's own pixels per glyph unit, so it is sharp and no larger.
    float texelsPerUnit = 1;
};

class GlyphInk final : public engine::Component {
public:
    // Glyph units of room around the box, as strokes may touch its edge and the track reaches past them.
    static constexpr float kPadding = 16;

    // The glyph's track, painted in memory: the slow part of a glyph's start, and safe away from the frame thread.
    // `worldPerUnit`: world units of one glyph unit at the glyph's own scale of 1.
    static std::shared_ptr<engine::PaintableTexture> PaintTrack(const DrawLetterTemplate& glyph, float worldPerUnit, const InkLook& look);

    // `track` is what PaintTrack painted for the same glyph, scale and look.
    GlyphInk(engine::IDisplay& display, DrawLetterTemplate glyph, float worldPerUnit, InkLook look,
             std::shared_ptr<engine::PaintableTexture> track);

    const DrawLetterTemplate& Glyph() const { return _glyph; }
    // A glyph point in the glyph node's local space (y up, centred on the box).
    glm::vec2 ToLocal(glm::vec2 glyphPoint) const;

    void Reveal(std::size_t stroke, std::size_t point);
    void Hide(std::size_t stroke, std::size_t point);
    bool Revealed(std::size_t stroke, std::size_t point) const;
    // Share of all pieces revealed, 0..1.
    float Coverage() const;

    // Texture pixels of a glyph point in the pictures.
    glm::vec2 ToTexels(glm::vec2 glyphPoint) const;

    const engine::PaintableTexture& InkPicture() const { return *_ink; }
    const engine::PaintableTexture& TrackPicture() const { return *_track; }

protected:
    void Awake() override;
    void LateUpdate(double deltaSeconds) override;

private:
    void PaintPiece(engine::PaintableTexture& texture, std::size_t stroke, std::size_t point, float radius,
                    engine::Color color);
    void Repaint();

    DrawLetterTemplate _glyph;
    float _worldPerUnit;
    InkLook _look;
    std::shared_ptr<engine::PaintableTexture> _track;
    std::unique_ptr<engine::PaintableTexture> _ink;
    std::vector<std::vector<bool>> _revealed;
    engine::Weak<engine::SpriteRenderer> _trackView, _inkView;
    bool _repaint = false;
    // The piece that would carry on the ink painted last.
    std::optional<std::pair<std::size_t, std::size_t>> _inkRun;
};

} // namespace mibble::games::tracing
