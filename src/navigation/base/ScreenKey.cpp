/*
 * Formats two 64-bit draws as a version 4 UUID.
 */
#include "navigation/base/ScreenKey.h"

#include <fmt/format.h>

namespace mibble::navigation {

std::string NewScreenKey(std::mt19937_64& random)
{
    // The first draw is always `high`, which keeps the keys repeatable for a given seed. In the
    // fourth group the mask and the or turn 0xFFFF into 0xBFFF and 0x0000 into 0x8000.
    const std::uint64_t high = random(), low = random();
    // Version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", std::uint32_t(high >> 32), std::uint32_t(high >> 16) & 0xFFFF,
                       std::uint32_t(high) & 0xFFF, (std::uint32_t(low >> 48) & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFFull);
}

} // namespace mibble::navigation
