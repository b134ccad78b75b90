// The picture puzzle's look: the word's picture on a white card, cut into a left and a right half, and a burst of
// stars for the finish.
#pragma once
#include "games/letters/puzzle/DivideLetterWordPart.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::engine {
class IRandom;
}

namespace mibble::games::letters {

DivideLetterWordPart& BuildDivideLetterWordPart(engine::Node& parent, const ui::ScreenKit& kit, DivideLetterWordServices services,
                                                engine::IRandom& random);

} // namespace mibble::games::letters
