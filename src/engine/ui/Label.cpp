/*
 * Lays text out in real screen pixels, renders it to a texture and draws that in canvas units.
 * LayOut picks the pixel size and breaks the lines; measuring, caret placement and Draw all go
 * through it, so they agree with each other. Results are divided by Scale on the way back to
 * canvas units. Draw keeps the last texture and makes a new one only when its key changes.
 */
#include "engine/ui/Label.h"

#include "engine/ports/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {

int WrapWidth(TextWrap wrap, float width, float scale)
{
    // Zero stands for no wrapping, so a very narrow box is held at 1 and does not turn wrapping
    // off. Rounding down keeps lines inside the box: 100.7 units at scale 1.5 give 151 pixels.
    return wrap == TextWrap::Words ? std::max(1, int(std::floor(width * scale))) : 0;
}

// Lines are rendered one by one and laid into one picture; overlapping lines (tight spacing) keep the darker ink.
Image Compose(const IFont& font, std::string_view text, const TextBlock& block, float alignX)
{
    Image out{std::max(1, block.width), std::max(1, block.height), {}};
    out.pixels.assign(std::size_t(out.width) * out.height * 4, 0);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        if (line.end <= line.begin)
            continue;
        Image run = font.Render(text.substr(line.begin, line.end - line.begin));
        // Shares out the width the line leaves free: a line of 120 in a block of 200 starts at 40
        // when centred.
        int x0 = int(std::lround((block.width - line.width) * alignX));
        int y0 = int(i) * block.lineStep;
        for (int y = 0; y < run.height && y0 + y < out.height; ++y)
            for (int x = 0; x < run.width && x0 + x < out.width; ++x) {
                if (x0 + x < 0 || y0 + y < 0)
                    continue;
                const std::uint8_t* from = &run.pixels[(std::size_t(y) * run.width + x) * 4];
                std::uint8_t* to = &out.pixels[(std::size_t(y0 + y) * out.width + x0 + x) * 4];
                // The ink is white and its strength sits in alpha, so the tint given to Quad
                // colours it without a new picture.
                to[0] = to[1] = to[2] = 255;
                to[3] = std::max(to[3], from[3]);
            }
    }
    return out;
}

} // namespace

Label::Label(std::shared_ptr<Typeface> face) : _face(std::move(face)) { SetRaycastTarget(RaycastTarget::No); }

void Label::SetText(std::string text)
{
    if (text != _text)
        _text = std::move(text), MarkChanged();
}

void Label::SetSizing(TextSize sizing, float minSize, float maxSize)
{
    _sizing = sizing, _minSize = minSize, _maxSize = maxSize;
    MarkChanged();
}

float Label::Scale() const
{
    auto* canvas = GetNode().GetInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Sizes are rounded after scaling, so a font size of 24 at scale 1.5 is laid out at 36 pixels.
Label::Laid Label::LayOut(glm::vec2 box) const
{
    float s = Scale();
    Laid laid;
    if (_sizing == TextSize::ShrinkToFit)
        laid.pixelSize = FitPixelSize(*_face, _text, {int(std::floor(box.x * s)), int(std::floor(box.y * s))},
                                      int(std::lround(_minSize * s)), int(std::lround(_maxSize * s)), _wrap);
    else
        laid.pixelSize = int(std::lround(_fontSize * s));
    laid.block = LayoutText(_face->At(laid.pixelSize), _text, WrapWidth(_wrap, box.x, s));
    return laid;
}

// The width without wrapping. A label that shrinks to fit is measured at its largest size, so the
// answer does not depend on its present box.
float Label::PreferredWidth() const
{
    float s = Scale();
    float size = _sizing == TextSize::ShrinkToFit ? _maxSize : _fontSize;
    return float(LayoutText(_face->At(int(std::lround(size * s))), _text, 0).width) / s;
}

glm::vec2 Label::TextExtent() const
{
    Laid laid = LayOut(Area().size);
    return glm::vec2(laid.block.width, laid.block.height) / Scale();
}

float Label::ChosenFontSize() const { return float(LayOut(Area().size).pixelSize) / Scale(); }

// The top left corner of the text block, with y up. Text of 80 by 20 centred in a 200 by 100
// rectangle at (0, 0) gives (60, 60).
glm::vec2 Label::Origin(const Laid& laid) const
{
    Rect rect = Area();
    glm::vec2 size = glm::vec2(laid.block.width, laid.block.height) / Scale();
    glm::vec2 f = AlignmentFraction(_alignment);
    return {rect.min.x + (rect.size.x - size.x) * f.x, rect.min.y + (rect.size.y - size.y) * f.y + size.y};
}

Label::Caret Label::CaretAt(std::size_t index) const
{
    Laid laid = LayOut(Area().size);
    float s = Scale();
    const IFont& font = _face->At(laid.pixelSize);
    glm::vec2 origin = Origin(laid);
    float alignX = AlignmentFraction(_alignment).x;
    const auto& lines = laid.block.lines;
    std::size_t i = 0;
    while (i + 1 < lines.size() && index > lines[i].end)
        ++i;
    const TextLine& line = lines[i];
    std::size_t upTo = std::clamp(index, line.begin, line.end);
    float x = (laid.block.width - line.width) * alignX + font.Measure(std::string_view(_text).substr(line.begin, upTo - line.begin));
    float top = float(i) * laid.block.lineStep;
    // With y up, the line's height is taken off as well, so the point is the caret's lower end.
    return {{origin.x + x / s, origin.y - (top + font.LineHeight()) / s}, font.LineHeight() / s};
}

void Label::Draw(Painter& painter, const glm::mat4& toPixels)
{
    if (_text.empty())
        return;
    Laid laid = LayOut(Area().size);
    float s = Scale();
    // The key holds what shapes the pixels. The tint is not part of it, so fading a label reuses
    // the texture.
    Rendered key{_text, laid.pixelSize, WrapWidth(_wrap, Area().size.x, s), _alignment, nullptr};
    if (!(key == _rendered) || !_rendered.texture) {
        Image image = Compose(_face->At(laid.pixelSize), _text, laid.block, AlignmentFraction(_alignment).x);
        key.texture = painter.Display().CreateTexture(image);
        _rendered = std::move(key);
    }
    glm::vec2 origin = Origin(laid);
    // Whole pixels keep the glyphs as sharp as they were rendered.
    glm::vec4 corner = toPixels * glm::vec4(origin, 0, 1);
    // Moves the corner to the nearest pixel, with the y difference reversed because pixel y runs
    // down: a corner at (10.3, 20.6) goes to (10, 21).
    origin += glm::vec2(std::round(corner.x) - corner.x, corner.y - std::round(corner.y)) / s;
    glm::vec2 size = glm::vec2(laid.block.width, laid.block.height) / s;
    Size texture = _rendered.texture->PixelSize();
    painter.Quad(toPixels, {origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}, _rendered.texture.get(),
                 {0, 0, float(texture.width), float(texture.height)}, Tint());
}

} // namespace mibble::engine
