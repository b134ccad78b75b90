// The look of a call-to-action's highlight: a streak of light that sweeps over a rounded face.
#pragma once
#include "ui/components/blink/BlinkButton.h"

namespace mibble::engine {
class Node;
} // namespace mibble::engine

namespace mibble::ui::components {

// Adds the streak over `face` (a rectangle with rounded ends of `radius`) and sets it sweeping.
BlinkButton& AddBlink(engine::Node& face, engine::TweenRunner& tweens, float radius, BlinkButton::Settings settings = {});

} // namespace mibble::ui::components
