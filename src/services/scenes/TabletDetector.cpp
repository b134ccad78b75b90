#include "services/scenes/TabletDetector.h"

#include "engine/ports/Display.h"

#include <algorithm>

namespace mibble::services::scenes {

bool TabletDetector::IsTablet() const
{
    if (!_display)
        return false;
    const auto size = _display->PixelSize();
    const auto longSide = static_cast<float>(std::max(size.width, size.height));
    const auto shortSide = static_cast<float>(std::min(size.width, size.height));
    // A window with no area yet cannot be measured either.
    if (shortSide <= 0)
        return false;
    return longSide / shortSide < TABLET_ASPECT_RATIO_THRESHOLD;
}

} // namespace mibble::services::scenes
