// What start-up tells the loading screen: how far it has come, and whether it is stuck.
#pragma once
#include "services/bootstrap/IBootstrapService.h"

namespace mibble::ui {

using services::bootstrap::AppLoadingProgressSignal;

enum class AppLoadingState { Working, WaitingForConnection, Failed };

// Start-up fires WaitingForConnection when it begins to wait for the network and Working when it goes on; Failed
// when it cannot finish.
struct AppLoadingStateSignal {
    AppLoadingState state = AppLoadingState::Working;
};

} // namespace mibble::ui
