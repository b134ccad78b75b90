// How the transition overlay looks: a sky veil over everything, a cream disc whose empty star turns gold with a
// burst of sparkles half way, and "Loading" growing its dots beneath.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <memory>

namespace mibble::engine {
class Engine;
class IRandom;
class Pictures;
class Typeface;
} // namespace mibble::engine

namespace mibble::ui::transition {

// Throws std::runtime_error, when a screen is built, if a picture is missing from the pack.
navigation::ScreenTemplate MakeTransitionScreenTemplate(engine::Engine& engine, engine::Pictures& pictures,
                                                        std::shared_ptr<engine::Typeface> face, engine::IRandom& random);

} // namespace mibble::ui::transition
