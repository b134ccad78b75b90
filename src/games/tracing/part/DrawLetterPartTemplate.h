// The tracing part's look: a cream card the glyph sits on, the pointing hand with the sun-coloured follower, the
// plum guide that hops along the dots, a star at each stroke's end and a burst of sparkles when it is done.
#pragma once
#include "games/tracing/part/DrawLetterPart.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::engine {
class IRandom;
}

namespace mibble::games::tracing {

// The glyph's box is this many world units tall on a tablet (1.2 times more on a phone).
inline constexpr float kGlyphHeight = 3.9f;

DrawLetterPart& BuildDrawLetterPart(engine::Node& parent, const ui::ScreenKit& kit, engine::TweenRunner& tweens,
                                    engine::IRandom& random, bool isTablet);

} // namespace mibble::games::tracing
