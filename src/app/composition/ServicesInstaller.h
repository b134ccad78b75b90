// The project-wide bindings, in the order the services come up: the signal bus first.
#pragma once

namespace mibble::app {

class App;

void InstallServices(App& app);

} // namespace mibble::app
