// The orientation the current phase of the app wants, for the layout to follow. On a desktop the window is never
// resized under the user: portrait is laid out as a centred column inside it.
#pragma once
#include "services/scenes/ScreenOrientation.h"
#include "utils/events/ListenerList.h"

namespace mibble::services::scenes {

class ScreenOrientationChanger {
public:
    ScreenOrientation CurrentScreenOrientation() const { return _current; }
    const AutoRotation& AllowedAutoRotation() const { return _autoRotation; }

    // Limits auto-rotation to the family of the requested orientation.
    void SetScreenOrientation(ScreenOrientation orientation);

    [[nodiscard]] engine::Subscription OnOrientationChanged(std::function<void(ScreenOrientation)> listener)
    {
        return _changed.Add(std::move(listener));
    }

private:
    ScreenOrientation _current = ScreenOrientation::LandscapeLeft;
    AutoRotation _autoRotation;
    utils::ListenerList<ScreenOrientation> _changed;
};

} // namespace mibble::services::scenes
