// What the app state service re-broadcasts of the platform's lifecycle and of connectivity.
#pragma once

namespace mibble::services::app_state {

struct AppStateChangeSignal {
    bool HasFocus = true;
};

struct AppPauseSignal {
    bool PauseStatus = false;
};

struct AppQuitSignal { };

struct AppNetworkStatusChangeSignal {
    bool IsConnected = false;
};

} // namespace mibble::services::app_state
