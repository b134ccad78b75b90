// Breaks text into lines that fit a width, and finds the largest size at which text fits a box.
#pragma once
#include "engine/ports/Display.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace mibble::engine {

class IFont;
class Typeface;

enum class TextWrap { Words, None };

struct TextLine {
    // Bytes of the source text on this line; the space a line broke at belongs to no line.
    std::size_t begin = 0, end = 0;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    // Pixels from the top of one line to the top of the next.
    int lineStep = 0;
    // A word was wider than the line and had to be split.
    bool splitWord = false;
};

// `maxWidth` of zero or less never wraps. Lines break at spaces and newlines, and inside a word only when it is
// wider than the line on its own.
TextBlock LayoutText(const IFont& font, std::string_view text, int maxWidth);

// The largest pixel size in [minSize, maxSize] at which the text fits `box` without splitting a word; `minSize`
// when none does.
int FitPixelSize(Typeface& face, std::string_view text, Size box, int minSize, int maxSize, TextWrap wrap);

} // namespace mibble::engine
