// The application flow: start-up, onboarding, the main menu and one state per game family.
#pragma once
#include "content/Game.h"
#include "flow/GameLoopState.h"
#include "utils/states/StateMachineBase.h"

namespace mibble::flow {

// The onboarding has finished.
struct OnBoardingCompleteSignal {};

using IGameStateMachine = utils::IStateMachineBase<GameLoopState>;

class GameStateMachine final : public utils::StateMachineBase<GameLoopState>, public engine::Initializable {
public:
    explicit GameStateMachine(engine::Container& container) : StateMachineBase(container) {}

    // Makes the eight states through the container and enters the first.
    void Initialize() override;
    // Goes to the state of the topic; `Recommended` and unknown values change nothing.
    void SwitchMiniGame(content::Game game);
    void SetMenuState();

    using StateMachineBase::CurrentState;
    using StateMachineBase::OnStateChanged;
};

template <typename T> void GameLoopState::SetNextMiniGameState() { _gameStateMachine->SetState<T>(); }

} // namespace mibble::flow
