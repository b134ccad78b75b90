// How the transition overlay looks: the meadow over everything, a cream disc whose empty star turns gold with a
// burst of sparkles half way, and "Loading" growing its dots beneath.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::engine {
class Engine;
class IRandom;
} // namespace mibble::engine

namespace mibble::ui {
struct ScreenKit;
}

namespace mibble::ui::transition {

// Throws std::runtime_error, when a screen is built, if a picture or the scene is missing from the pack.
navigation::ScreenTemplate MakeTransitionScreenTemplate(engine::Engine& engine, const ScreenKit& kit, engine::IRandom& random);

} // namespace mibble::ui::transition
