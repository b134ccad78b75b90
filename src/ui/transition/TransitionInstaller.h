// Binds the transition overlay's displayer for the whole app.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::ui::transition {

// The displayer under IMiniGamesTransitionScreenProvider and its own type. Needs the stack navigator bound under
// the transition navigator's id, with the transition screen's template among its templates.
void InstallTransitionScreenDisplayer(engine::Container& container);

} // namespace mibble::ui::transition
