// What the menu and the recommended games ask of the application flow.
#pragma once
#include "content/Game.h"

namespace mibble::flow {

class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;
    // Leaves for the game scene of a topic.
    virtual void SwitchMiniGame(content::Game game) = 0;
    virtual void SetMenuState() = 0;
};

} // namespace mibble::flow
