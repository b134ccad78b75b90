// The lasting scene of the screens that stand over every other: the loading screen, alerts, the transition overlay
// and the home and pause screens, on navigators the whole app reaches.
#pragma once
#include "engine/tasks/Task.h"

namespace mibble::app {

class App;

void RegisterScreensScene(App& app);
engine::Task<> LoadScreensScene(App* app);

} // namespace mibble::app
