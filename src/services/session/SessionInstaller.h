// Binds the session service and the migrator.
#pragma once
#include <string>

namespace mibble::engine {
class Container;
class IClock;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::services::session {

// `AppSessionService` under `IAppSessionService`, and `Migrator` with the list of migrations, which is empty:
// none exists yet. The session service needs the signal bus.
void InstallSession(engine::Container& container, engine::PreferenceStore& store, engine::IClock& clock, std::string appVersion);

} // namespace mibble::services::session
