// What stage states ask for a stage: a stage value in, a live stage out, or none for a value the game cannot make.
#pragma once
#include "minigame/model/IMiniGame.h"
#include "minigame/model/StageValue.h"

namespace mibble::minigame {

class GameFactory {
public:
    virtual ~GameFactory() = default;
    virtual IMiniGame* Create(const StageValue& value) = 0;
};

} // namespace mibble::minigame
