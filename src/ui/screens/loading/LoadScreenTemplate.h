// The look of the loading screen.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::ui {

class LoadScreen;

// Builds the screen under `parent`, taking the signal bus and the screen kit from `container`.
LoadScreen& BuildLoadScreen(engine::Node& parent, engine::Container& container);
navigation::ScreenTemplate LoadScreenTemplate();

} // namespace mibble::ui
