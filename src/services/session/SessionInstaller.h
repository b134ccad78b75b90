// Binds the session service and the migrator; they need the signal bus, the preference store and the clock.
#pragma once
#include <string>

namespace mibble::engine {
class Container;
}

namespace mibble::services::session {

// The list of migrations is empty: none exists yet.
void InstallSession(engine::Container& container, std::string appVersion);

} // namespace mibble::services::session
