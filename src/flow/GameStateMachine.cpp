/*
 * Runs the application flow as a set of states built once, in Initialize, and switched by type.
 * Each state holds a pointer back to this machine, through which it can move the flow on.
 */
#include "flow/GameStateMachine.h"

#include "flow/states/BootstrapState.h"
#include "flow/states/MainMenuState.h"
#include "flow/states/MiniGameStates.h"
#include "flow/states/OnBoardingState.h"

namespace mibble::flow {

namespace {
template <typename T> std::shared_ptr<GameLoopState> Make(engine::Container& container, GameStateMachine& machine)
{
    std::shared_ptr<GameLoopState> state = container.Create<T>();
    // Attached before the state is registered, since Machine() dereferences the pointer and it
    // starts out null.
    state->Attach(machine);
    return state;
}
} // namespace

void GameStateMachine::Initialize()
{
    auto& c = DiContainer();
    AddState(Make<BootstrapState>(c, *this));
    AddState(Make<OnBoardingState>(c, *this));
    AddState(Make<MainMenuState>(c, *this));
    AddState(Make<LearningWordsGameState>(c, *this));
    AddState(Make<FigureGameState>(c, *this));
    AddState(Make<NumberGameState>(c, *this));
    AddState(Make<LetterGameState>(c, *this));
    AddState(Make<ColorGameState>(c, *this));
    // The initial state must be one of those added above.
    SetInitialState<BootstrapState>();
}

void GameStateMachine::SwitchMiniGame(content::Game game)
{
    using content::Game;
    switch (game) {
    // These four games share one state. Only the state's type is passed on here, not which game
    // was chosen.
    case Game::AnimalMiniGame:
    case Game::HouseMiniGame:
    case Game::FruitsAndVegetablesMiniGame:
    case Game::ProfessionsMiniGame:
        SetState<LearningWordsGameState>();
        break;
    case Game::FigureMiniGame:
        SetState<FigureGameState>();
        break;
    case Game::NumberMiniGame:
        SetState<NumberGameState>();
        break;
    case Game::LetterMiniGame:
        SetState<LetterGameState>();
        break;
    case Game::ColorMiniGame:
        SetState<ColorGameState>();
        break;
    // A game without a case leaves the current state running.
    default:
        break;
    }
}

void GameStateMachine::SetMenuState() { SetState<MainMenuState>(); }

} // namespace mibble::flow
