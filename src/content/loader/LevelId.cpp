/*
 * Prepares text for paths and addresses: one function refuses an unusable id, the other rewrites a
 * segment byte by byte.
 */
#include "content/loader/LevelId.h"

#include <fmt/format.h>

namespace mibble::content {

bool IsUsableLevelId(std::string_view levelId)
{
    if (levelId.empty() || levelId == "." || levelId == "..")
        return false;
    // Unsigned, so that the bytes of UTF-8 letters count as 0x80 and above and are not taken for
    // control characters.
    for (unsigned char c : levelId)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::string PercentEncode(std::string_view segment)
{
    std::string encoded;
    // "a b/c" becomes "a%20b%2Fc". A "%" becomes "%25", so a segment must be encoded only once.
    for (unsigned char c : segment) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                          c == '_' || c == '~';
        if (unreserved)
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

} // namespace mibble::content
