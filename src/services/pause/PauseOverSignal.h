// Fired when the player leaves a game from the pause screen.
#pragma once

namespace mibble::services::pause {

struct PauseOverSignal {};

} // namespace mibble::services::pause
