// The two moves of the application flow that the menu and the recommended games make.
#pragma once
#include "content/Game.h"

namespace mibble::menu {

class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    virtual void SwitchMiniGame(content::Game game) = 0;
    virtual void SetMenuState() = 0;
};

} // namespace mibble::menu
