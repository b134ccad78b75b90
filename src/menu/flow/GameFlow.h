// The menu's moves made on the application's state machine.
#pragma once
#include "flow/GameStateMachine.h"
#include "menu/flow/IGameFlow.h"

namespace mibble::menu {

class GameFlow : public IGameFlow {
public:
    explicit GameFlow(flow::GameStateMachine& machine) : _machine(machine) {}
    void SwitchMiniGame(content::Game game) override { _machine.SwitchMiniGame(game); }
    void SetMenuState() override { _machine.SetMenuState(); }

private:
    flow::GameStateMachine& _machine;
};

} // namespace mibble::menu
