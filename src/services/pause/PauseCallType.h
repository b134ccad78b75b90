// Why the app is paused; several reasons may hold at once.
#pragma once

namespace mibble::services::pause {

enum class PauseCallType {
    Default = 0,            // the pause screen
    ByApplicationFocus = 1, // the window lost focus
    ByApplicationPause = 2, // the app was minimised
};

} // namespace mibble::services::pause
