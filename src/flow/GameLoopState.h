// The base of the application flow's states: each knows the machine it belongs to, to move the flow on.
#pragma once
#include "utils/states/StateBase.h"

namespace mibble::flow {

class GameStateMachine;

class GameLoopState : public utils::StateBase {
public:
    void Attach(GameStateMachine& machine) { _gameStateMachine = &machine; }

protected:
    template <typename T> void SetNextMiniGameState();
    GameStateMachine& Machine() const { return *_gameStateMachine; }

private:
    GameStateMachine* _gameStateMachine = nullptr;
};

} // namespace mibble::flow
