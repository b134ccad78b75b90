/*
 * Looks fonts up by pixel size, raised to at least 1, opening missing ones on demand.
 */
#include "engine/text/Typeface.h"

#include <algorithm>

namespace mibble::engine {

const IFont& Typeface::At(int pixelSize)
{
    pixelSize = std::max(1, pixelSize);
    auto& font = _sizes[pixelSize];
    if (!font)
        font = _fonts.Open(_path, pixelSize);
    return *font;
}

} // namespace mibble::engine
