// Binds the named timers into the project container.
#pragma once

namespace mibble::engine {
class Container;
class Engine;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::services::timers {

// `TimersService` under itself and `ITimersService`, made on first use. Needs the `engine::SignalBus` bound by then.
void InstallTimersService(engine::Container& container, engine::Engine& engine, engine::PreferenceStore& store);

} // namespace mibble::services::timers
