/*
 * Gives orientations a printable name and tells the two portrait ones from the rest.
 */
#include "services/scenes/ScreenOrientation.h"

namespace mibble::services::scenes {

std::string_view OrientationName(ScreenOrientation orientation)
{
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
        return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
        return "AutoRotation";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}

bool IsPortrait(ScreenOrientation orientation)
{
    // AutoRotation names no fixed side, so it counts as not portrait.
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

} // namespace mibble::services::scenes
