// The scene "Main": the main menu on its own canvas.
#pragma once

namespace mibble::app {

class App;

void RegisterMenuScene(App& app);

} // namespace mibble::app
