// Builds the paired-pictures stage under the stage parent.
#pragma once
#include "engine/di/Container.h"
#include "minigame/model/IMiniGame.h"

namespace mibble::games::figures {

minigame::IMiniGame& PairedPicturesTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::figures
