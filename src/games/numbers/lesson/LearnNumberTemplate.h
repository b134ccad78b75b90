// The number lesson's look: the tracing card beside Mibble, the counting board, and the next button.
#pragma once
#include "engine/di/Container.h"
#include "minigame/model/IMiniGame.h"

namespace mibble::games::numbers {

// Where Mibble stands in the number scene, as a share of the half width from the centre.
inline constexpr float kMibbleShare = -0.55f;

minigame::IMiniGame& LearnNumberTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::numbers
