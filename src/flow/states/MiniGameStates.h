// One state per game family: landscape, a transition screen for a second, then the family's scene.
#pragma once
#include "engine/tasks/Task.h"
#include "flow/GameLoopState.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

#include <string>

namespace mibble::navigation {
class StackNavigator;
}
namespace mibble::services::scenes {
class IScenesService;
class ScreenOrientationChanger;
} // namespace mibble::services::scenes

namespace mibble::flow {

// Holds all the behaviour of a game state; the classes made by the macro below differ from one
// another in the scene name and the hide choice they pass up.
class MiniGameSceneState : public GameLoopState {
public:
    using HideOnComplete = ui::transition::HideOnComplete;

    // The three services are kept by reference and must outlive the state. The scene name is taken
    // by value and moved in, so a string literal can be passed.
    MiniGameSceneState(services::scenes::IScenesService& scenes, navigation::StackNavigator& transitionNavigator,
                       services::scenes::ScreenOrientationChanger& orientation, std::string scene, HideOnComplete hide)
        : _scenes(scenes), _transitionNavigator(transitionNavigator), _orientation(orientation), _scene(std::move(scene)), _hide(hide)
    {
    }

    void OnEntry() override;

private:
    services::scenes::IScenesService& _scenes;
    navigation::StackNavigator& _transitionNavigator;
    services::scenes::ScreenOrientationChanger& _orientation;
    // Passed to LoadScene as it is, so it must match a scene's name exactly; a misspelt one still
    // compiles.
    std::string _scene;
    // Handed on to the transition screen at each entry; the state itself does not act on it.
    HideOnComplete _hide;
    // The scene load is started in this scope, so it belongs to the state and not to the
    // transition screen that triggers it.
    engine::TaskScope _tasks;
};

// Hide is a macro parameter, so HideOnComplete::Hide turns into the value given: with No it reads
// HideOnComplete::No. The constructor takes just the three services, because the scene and the
// hide choice are fixed per class.
#define MIBBLE_GAME_STATE(Name, Scene, Hide)                                                                           \
    class Name final : public MiniGameSceneState {                                                                    \
    public:                                                                                                            \
        Name(services::scenes::IScenesService& scenes, navigation::StackNavigator& transitionNavigator,               \
             services::scenes::ScreenOrientationChanger& orientation)                                                 \
            : MiniGameSceneState(scenes, transitionNavigator, orientation, Scene, HideOnComplete::Hide)                \
        {                                                                                                              \
        }                                                                                                              \
    };

// To add a game family, add a line here, above the #undef; the new state must also be made and
// chosen by the state machine.
MIBBLE_GAME_STATE(LearningWordsGameState, "LearningWordsMiniGame", No)
MIBBLE_GAME_STATE(FigureGameState, "FigureMiniGame", Yes)
MIBBLE_GAME_STATE(NumberGameState, "NumberMiniGame", No)
MIBBLE_GAME_STATE(LetterGameState, "LetterMiniGame", Yes)
MIBBLE_GAME_STATE(ColorGameState, "ColorMiniGame", Yes)

#undef MIBBLE_GAME_STATE

} // namespace mibble::flow
