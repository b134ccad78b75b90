/*
 * Finds code point boundaries by skipping continuation bytes, without checking that the text is
 * valid UTF-8. Indexes past the end are pulled back to it, and Truncate advances through Next, so
 * its cut lands on a boundary.
 */
#include "engine/text/Utf8.h"

namespace mibble::engine::utf8 {

namespace {
// For the bytes C3 A9, the mask gives C0 and then 80, so just the second continues a character.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::size_t Next(std::string_view text, std::size_t index)
{
    if (index >= text.size())
        return text.size();
    ++index;
    while (index < text.size() && Continuation(text[index]))
        ++index;
    return index;
}

std::size_t Previous(std::string_view text, std::size_t index)
{
    if (index == 0)
        return 0;
    if (index > text.size())
        index = text.size();
    --index;
    while (index > 0 && Continuation(text[index]))
        --index;
    return index;
}

std::size_t CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += Continuation(c) ? 0 : 1;
    return count;
}

std::string_view Truncate(std::string_view text, std::size_t limit)
{
    std::size_t index = 0;
    for (std::size_t i = 0; i < limit && index < text.size(); ++i)
        index = Next(text, index);
    return text.substr(0, index);
}

} // namespace mibble::engine::utf8
