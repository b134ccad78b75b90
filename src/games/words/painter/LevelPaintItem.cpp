/*
 * Stamps spots of paint into a texture that serves as the mask's sprite. SetTexture sets the
 * pictures, and Init must follow it to read the pixels, clear the paint and show the node. HitAt
 * then turns a screen point into a texture coordinate, Paint stamps a spot there, and
 * IncreaseBrush spreads paint from the last spot. The stamps reach the mask in LateUpdate.
 */
#include "games/words/painter/LevelPaintItem.h"

#include "engine/render/SpriteMask.h"
#include "engine/render/SpritePixels.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/stages/WordStageParts.h"

#include <algorithm>
#include <utility>

namespace mibble::games::words {

LevelPaintItem::LevelPaintItem(engine::TweenRunner& tweens, Parts parts)
    : _tweens(tweens)
    , _outline(parts.outline)
    , _colour(parts.colour)
    , _paintMask(parts.paintMask)
    , _display(parts.display)
    , _paintSide(parts.paintSide)
    , _animationVector(parts.animationVector)
{
    // The mask shows this item's own texture, so each stamp changes what it lets through.
    if (_display) {
        _drawRenderTexture = std::make_unique<engine::PaintableTexture>(*_display, engine::Size{_paintSide, _paintSide});
        _paintMask->SetSprite(_drawRenderTexture->GetSprite());
    }
}

void LevelPaintItem::SetTexture(engine::SpriteRef sprite, engine::SpriteRef outlined)
{
    // The old pixels go at once, so a tap before the next Init is not tested against the previous
    // picture.
    _mainPixels = {};
    // Without a display nothing is left to read, which keeps Init from dereferencing a null
    // display.
    _unread = _display ? sprite : nullptr;
    if (_colour)
        _colour->SetSprite(sprite);
    if (_outline)
        _outline->SetSprite(outlined ? outlined : sprite);
}

void LevelPaintItem::Init()
{
    // Read back here rather than with the picture: the frame that builds the stage has enough to do.
    if (_unread)
        _mainPixels = engine::ReadSpritePixels(*_display, *std::exchange(_unread, nullptr));
    // A negative x means no spot yet. Spot checks for it, so IncreaseBrush called before any Paint
    // grows the brush but stamps nothing.
    _drawPosition = {-1, -1};
    _currentBrushSize = MinBrushSize;
    if (_drawRenderTexture)
        _drawRenderTexture->Clear();
    _prevUV = glm::vec2(0);
    // HitAt finds nothing on an inactive node, so this also opens the picture to taps.
    GetNode().SetActive(true);
    GetNode().SetLocalScale(0);
    _pop = _tweens.Scale(GetNode(), 1, AnimationTime, engine::Ease::OutBack);
}

std::optional<glm::vec2> LevelPaintItem::HitAt(glm::vec2 pixels) const
{
    auto* rect = GetNode().Get<engine::RectTransform>();
    auto* canvas = GetNode().GetInParent<engine::Canvas>();
    if (!rect || !canvas || !GetNode().ActiveInHierarchy())
        return std::nullopt;
    auto local = canvas->ScreenToLocal(GetNode(), pixels);
    auto area = rect->LocalRect();
    if (!area.Contains(local))
        return std::nullopt;
    // In an area from (-100, -100) with sides of 200, the local point (50, 0) becomes (0.75, 0.5).
    return (local - area.min) / area.size;
}

bool LevelPaintItem::Transparent(const engine::Image& pixels, glm::vec2 uv)
{
    if (pixels.Empty())
        return false;
    // u = 1 and v = 1 lie on the far edge, one past the last pixel.
    int column = std::clamp(static_cast<int>(uv.x * float(pixels.width)), 0, pixels.width - 1);
    int rowFromBottom = std::clamp(static_cast<int>(uv.y * float(pixels.height)), 0, pixels.height - 1);
    // v runs up from the bottom while rows run down from the top: with 4 rows, v = 0.3 is row 1
    // from the bottom and row 2 in memory.
    int row = pixels.height - 1 - rowFromBottom;
    // Four bytes make a pixel and the fourth is alpha. Only alpha 0 counts as transparent, so
    // faint edges can still be painted.
    return pixels.pixels[(std::size_t(row) * pixels.width + column) * 4 + 3] == 0;
}

bool LevelPaintItem::CheckColor(glm::vec2 uv) const { return Transparent(_mainPixels, uv); }

bool LevelPaintItem::Paint(glm::vec2 uv)
{
    if (CheckColor(uv))
        return false;
    _drawPosition = uv;
    _prevUV = uv;
    Spot(_currentBrushSize);
    _punch = _tweens.PunchScale(GetNode(), _animationVector, AnimationTime, AnimationVibrato, AnimationElasticity);
    if (_isPaused)
        _punch->Pause();
    return true;
}

engine::Task<> LevelPaintItem::IncreaseBrush()
{
    _isPainting = true;
    _currentBrushSize = MinBrushSize;
    Spot(_currentBrushSize);
    // From 0.4 to 9 in steps of 0.08 takes about 108 unpaused frames, and the last step may end
    // slightly above the maximum.
    while (_currentBrushSize < MaxBrushSize) {
        co_await engine::NextFrame();
        if (_isPaused)
            continue;
        _currentBrushSize += BrushSizeIncreace;
        Spot(_currentBrushSize);
    }
    _isPainting = false;
}

void LevelPaintItem::Spot(float brushSize)
{
    if (!_drawRenderTexture || _drawPosition.x < 0)
        return;
    float side = float(_paintSide);
    // Paint rows run top to bottom.
    glm::vec2 at{_drawPosition.x * side, (1 - _drawPosition.y) * side};
    // The radius scales with the texture: size 0.4 on a side of 256 gives about 41 pixels. Size 9
    // gives 3.6 sides, more than the diagonal, so the last stamp reaches every corner from any
    // spot.
    _drawRenderTexture->Stamp(at, engine::Brush{{1, 1, 1, 1}, brushSize * BrushRadiusPerSize * side, 0.7f});
}

void LevelPaintItem::LateUpdate(double)
{
    // Stamps made during the frame are applied together here, and the mask is told only when Apply
    // returns true.
    if (_drawRenderTexture && _drawRenderTexture->Apply() && _paintMask)
        _paintMask->MarkChanged();
}

void LevelPaintItem::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    HoldTweens({&_punch, &_pop}, isPaused);
}

} // namespace mibble::games::words
