// The first scene: the loading screen that stands while the app starts.
#pragma once

namespace mibble::app {

class App;

void RegisterBootScene(App& app);
void StartBootScene(App& app);

} // namespace mibble::app
