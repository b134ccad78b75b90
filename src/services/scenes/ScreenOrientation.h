// Screen orientations, and the set that auto-rotation may turn to.
#pragma once
#include <string_view>

namespace mibble::services::scenes {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

std::string_view OrientationName(ScreenOrientation orientation);
bool IsPortrait(ScreenOrientation orientation);

struct AutoRotation {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool operator==(const AutoRotation&) const = default;
};

} // namespace mibble::services::scenes
