// The scenes that a tile or the first run opens: the five games and onboarding, each with a camera, a canvas and
// the root navigators of its own, as the menu has.
#pragma once

namespace mibble::app {

class App;

void RegisterGameScenes(App& app);

} // namespace mibble::app
