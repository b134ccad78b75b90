/*
 * Stores the requested orientation and tells listeners about it; a request for the current one
 * ends early and notifies nobody.
 */
#include "services/scenes/ScreenOrientationChanger.h"

#include "engine/core/Log.h"

namespace mibble::services::scenes {

void ScreenOrientationChanger::SetScreenOrientation(ScreenOrientation orientation)
{
    engine::Log::Verbose(
        "ScreenOrientationChanger: before change -> current {} change {}", OrientationName(_current), OrientationName(orientation));
    if (orientation == _current)
        return;
    engine::Log::Verbose(
        "ScreenOrientationChanger: after change -> current {} change {}", OrientationName(_current), OrientationName(orientation));
    _current = orientation;
    const bool portrait = orientation == ScreenOrientation::Portrait;
    _autoRotation = AutoRotation { portrait, portrait, !portrait, !portrait };
    // Raised last, so a listener that reads the changer back sees the new orientation and
    // auto-rotation set.
    _changed.Raise(orientation);
}

} // namespace mibble::services::scenes
