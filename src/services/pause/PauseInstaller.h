// Binds the pause manager for the whole app.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::services::pause {

// One PauseManager under IPauseManager and its own type. PauseOverSignal needs no declaration: the bus takes any
// signal with or without subscribers.
void InstallPauseManager(engine::Container& container);

} // namespace mibble::services::pause
