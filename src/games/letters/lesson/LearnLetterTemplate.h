// The letter lesson's look: the tracing card to the right of Mibble, the picture puzzle above the middle, and a
// round next button low on the right.
#pragma once
#include "engine/di/Container.h"
#include "minigame/model/IMiniGame.h"

namespace mibble::games::letters {

minigame::IMiniGame& LearnLetterTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::letters
