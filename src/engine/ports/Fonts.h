// Fonts: a typeface at one pixel size that measures and draws UTF-8 text.
#pragma once
#include "engine/ports/Display.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mibble::engine {

struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IFont {
public:
    virtual ~IFont() = default;
    virtual int PixelSize() const = 0;
    // Distance between the baselines of two lines.
    virtual int LineHeight() const = 0;
    // Advance width of a run of text, in pixels.
    virtual int Measure(std::string_view utf8) const = 0;
    // White text with its coverage in alpha, LineHeight() rows tall and Measure() wide.
    virtual Image Render(std::string_view utf8) const = 0;
};

class IFonts {
public:
    virtual ~IFonts() = default;
    // Throws FontError when the file cannot be read as a font.
    virtual std::shared_ptr<IFont> Open(const std::string& path, int pixelSize) = 0;
};

} // namespace mibble::engine
