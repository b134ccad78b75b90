// Steps through UTF-8 by code point, so a caret or a limit never splits a character.
#pragma once
#include <cstddef>
#include <string_view>

namespace mibble::engine::utf8 {

// Byte index of the code point after the one at `index` (the end stays the end).
std::size_t Next(std::string_view text, std::size_t index);
// Byte index of the code point before `index` (the start stays the start).
std::size_t Previous(std::string_view text, std::size_t index);
std::size_t CountCodePoints(std::string_view text);
// Drops the tail so that at most `limit` code points are left.
std::string_view Truncate(std::string_view text, std::size_t limit);

} // namespace mibble::engine::utf8
