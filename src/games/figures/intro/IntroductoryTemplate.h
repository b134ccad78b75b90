// Builds the shapes' introduction under the stage parent.
#pragma once
#include "engine/di/Container.h"
#include "minigame/model/IMiniGame.h"

namespace mibble::games::figures {

minigame::IMiniGame& IntroductoryTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::figures
