// UTF-8 text in a rectangle: wrapped at words, aligned, and shrunk to fit when asked. It is drawn from a texture
// rendered at the screen's real pixel size, kept until the text or its size changes.
#pragma once
#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace mibble::engine {

class ITexture;
class Typeface;

enum class TextSize { Fixed, ShrinkToFit };

class Label : public Graphic {
public:
    explicit Label(std::shared_ptr<Typeface> face);

    std::string Text() const override { return _text; }
    void SetText(std::string text);
    // In canvas units.
    void SetFontSize(float size) { _fontSize = size, MarkChanged(); }
    // With ShrinkToFit the text takes the largest size between these at which it fits its rectangle.
    void SetSizing(TextSize sizing, float minSize, float maxSize);
    void SetAlignment(Alignment alignment) { _alignment = alignment, MarkChanged(); }
    void SetWrap(TextWrap wrap) { _wrap = wrap, MarkChanged(); }

    // The width in canvas units of the text on one line, at its largest size.
    float PreferredWidth() const;

    // The size in canvas units the text takes at its current rectangle, and the font size chosen for it.
    glm::vec2 TextExtent() const;
    float ChosenFontSize() const;
    // Where a caret before byte `index` stands: the bottom of its line in local units, and the line's height.
    struct Caret {
        glm::vec2 bottom;
        float height;
    };
    Caret CaretAt(std::size_t index) const;

    void Draw(Painter& painter, const glm::mat4& toPixels) override;

private:
    struct Laid {
        TextBlock block;
        int pixelSize = 0;
    };
    float Scale() const;
    Laid LayOut(glm::vec2 box) const;
    // Where the block's top left sits in local units.
    glm::vec2 Origin(const Laid& laid) const;

    std::shared_ptr<Typeface> _face;
    std::string _text;
    float _fontSize = 36;
    TextSize _sizing = TextSize::Fixed;
    float _minSize = 12, _maxSize = 36;
    Alignment _alignment = Alignment::Center;
    TextWrap _wrap = TextWrap::Words;

    struct Rendered {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        Alignment alignment = Alignment::Center;
        std::shared_ptr<ITexture> texture;
        bool operator==(const Rendered& o) const
        {
            return text == o.text && pixelSize == o.pixelSize && wrapWidth == o.wrapWidth && alignment == o.alignment;
        }
    };
    Rendered _rendered;
};

} // namespace mibble::engine
