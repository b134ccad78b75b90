// The recommended mode's say after a level: whether it has taken the child to another topic.
#pragma once
#include "content/Game.h"

namespace mibble::minigame {

class IRecommendedGameSelector {
public:
    virtual ~IRecommendedGameSelector() = default;
    // False unless the run started from the first tile of the recommended row; true once it has stored another
    // topic's level as the selection and switched the app's flow to it.
    virtual bool RecommendedMiniGame(content::Game game) = 0;
};

} // namespace mibble::minigame
