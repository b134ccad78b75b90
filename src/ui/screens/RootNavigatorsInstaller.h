// The navigators every scene of the app shows its root screens on: the system stack (the loading screen) and the
// root alerts queue (the loader alert and modals), each in an area of its own that fills the canvas.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <vector>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::ui {

// The alerts area is made after the system area, so alerts draw above. `alerts` adds templates of modals to the
// queue's own (the loader alert).
void InstallRootNavigators(engine::Container& container, engine::Node& canvas, std::vector<navigation::ScreenTemplate> alerts = {});

} // namespace mibble::ui
