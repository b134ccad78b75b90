/*
 * Reads six or eight hex digits as one number and takes the colour channels from its bytes.
 */
#include "engine/render/Color.h"

#include <charconv>

namespace mibble::engine {

Color Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return {};
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops without an error at the G of 12G456, so the end has to be checked too.
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    if (text.size() == 6)
        return Hex(value);
    return Hex(value >> 8, (value & 0xFF) / 255.0f);
}

} // namespace mibble::engine
