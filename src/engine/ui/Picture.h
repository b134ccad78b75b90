// A sprite, or a plain colour, drawn in its rectangle: stretched, nine-sliced, tiled or partly filled. (The name
// Image is taken by decoded pixels.)
#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace mibble::engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Radial fills start at the top and run clockwise.
enum class FillMethod { Horizontal, Vertical, Radial };
enum class AspectMode { Stretch, Preserve };

class Picture : public Graphic {
public:
    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite), MarkChanged(); }
    void SetType(ImageType type) { _type = type, MarkChanged(); }
    void SetFillMethod(FillMethod method) { _fill = method, MarkChanged(); }
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount);
    void SetAspect(AspectMode aspect) { _aspect = aspect, MarkChanged(); }
    // Sprite pixels in one canvas unit, for borders and tiles: 2 for pictures drawn at twice the size.
    void SetPixelsPerUnit(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit, MarkChanged(); }

    void Draw(Painter& painter, const glm::mat4& toPixels) override;

private:
    Rect DrawnRect() const;
    void DrawRadial(Painter& painter, const glm::mat4& toPixels, const Rect& rect) const;

    SpriteRef _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fill = FillMethod::Horizontal;
    float _amount = 1;
    AspectMode _aspect = AspectMode::Stretch;
    float _pixelsPerUnit = 1;
};

} // namespace mibble::engine
