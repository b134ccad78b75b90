// The counting part's look: the row's plate, slots, equals sign and numeral, the board's things, the hand, the
// sparkles and the confetti.
#pragma once
#include "engine/di/Container.h"
#include "games/numbers/counting/CountNumberPart.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::games::numbers {

CountNumberPart& AddCountNumberPart(engine::Node& parent, engine::Container& container, const ui::ScreenKit& kit);

} // namespace mibble::games::numbers
