/*
 * Turns text into measured lines, stored as byte ranges of the source. LayoutText cuts the text at
 * newlines and hands each paragraph to one LineBreaker, which fills lines greedily and appends
 * them to the block both share. FitPixelSize repeats the whole layout for each size it tries and
 * judges the finished block.
 */
#include "engine/text/TextLayout.h"

#include "engine/ports/Fonts.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace mibble::engine {

namespace {

class LineBreaker {
public:
    LineBreaker(const IFont& font, std::string_view text, int maxWidth, TextBlock& block)
        : _font(font), _text(text), _maxWidth(maxWidth), _block(block)
    {
    }

    // An empty range still emits one empty line, so blank lines take up height and the block has
    // at least one line.
    void Paragraph(std::size_t begin, std::size_t end)
    {
        std::size_t lineBegin = begin;
        std::size_t lineEnd = begin;
        std::size_t at = begin;
        while (at < end) {
            std::size_t wordEnd = std::min(end, _text.find(' ', at));
            // lineEnd trails at the last word that fitted. In "ab cd" with room for three
            // characters, the second word fails, bytes 0 to 2 are emitted and the next line begins
            // at byte 3.
            if (lineEnd > lineBegin && !Fits(lineBegin, wordEnd)) {
                Emit(lineBegin, lineEnd);
                lineBegin = at;
            }
            if (!Fits(lineBegin, wordEnd))
                lineBegin = Split(lineBegin, wordEnd);
            lineEnd = wordEnd;
            at = wordEnd < end ? wordEnd + 1 : end;
        }
        Emit(lineBegin, lineEnd);
    }

private:
    bool Fits(std::size_t begin, std::size_t end) const
    {
        return _maxWidth <= 0 || _font.Measure(_text.substr(begin, end - begin)) <= _maxWidth;
    }

    // Emits whole lines of a word too wide to fit and returns where its last, partial line starts.
    std::size_t Split(std::size_t begin, std::size_t end)
    {
        _block.splitWord = true;
        while (!Fits(begin, end)) {
            // The first code point is taken unmeasured, so each pass moves on even when one
            // character is wider than the line.
            std::size_t cut = utf8::Next(_text, begin);
            while (cut < end && Fits(begin, utf8::Next(_text, cut)))
                cut = utf8::Next(_text, cut);
            Emit(begin, cut);
            begin = cut;
        }
        return begin;
    }

    void Emit(std::size_t begin, std::size_t end)
    {
        int width = _font.Measure(_text.substr(begin, end - begin));
        _block.lines.push_back({begin, end, width});
        _block.width = std::max(_block.width, width);
    }

    const IFont& _font;
    std::string_view _text;
    int _maxWidth;
    TextBlock& _block;
};

} // namespace

TextBlock LayoutText(const IFont& font, std::string_view text, int maxWidth)
{
    TextBlock block;
    LineBreaker breaker(font, text, maxWidth, block);
    std::size_t begin = 0;
    while (true) {
        std::size_t end = std::min(text.size(), text.find('\n', begin));
        breaker.Paragraph(begin, end);
        if (end >= text.size())
            break;
        begin = end + 1;
    }
    block.lineStep = font.LineHeight();
    block.height = font.LineHeight() + block.lineStep * int(block.lines.size() - 1);
    return block;
}

int FitPixelSize(Typeface& face, std::string_view text, Size box, int minSize, int maxSize, TextWrap wrap)
{
    auto fits = [&](int size) {
        TextBlock block = LayoutText(face.At(size), text, wrap == TextWrap::Words ? box.width : 0);
        return !block.splitWord && block.height <= box.height && block.width <= box.width;
    };
    // Fitting only gets harder as the size grows, so halve the range.
    int low = minSize, high = std::max(minSize, maxSize);
    if (fits(high))
        return high;
    // Here high is known not to fit, and low fits or is still minSize. From 10 to 20, with 13 the
    // largest that fits, mid takes 15, 12, 13 and 14, and low ends at 13.
    while (high - low > 1) {
        int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

} // namespace mibble::engine
