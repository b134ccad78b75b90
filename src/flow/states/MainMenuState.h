// Shows the main menu: landscape, then the scene "Main" behind a short transition screen.
#pragma once
#include "engine/tasks/Task.h"
#include "flow/GameLoopState.h"

namespace mibble::content {
class IAssetProvider;
}
namespace mibble::flow {
class BackgroundAudioPlayer;
}
namespace mibble::navigation {
class StackNavigator;
}
namespace mibble::services::scenes {
class IScenesService;
class ScreenOrientationChanger;
} // namespace mibble::services::scenes

namespace mibble::flow {

class MainMenuState final : public GameLoopState {
public:
    MainMenuState(services::scenes::IScenesService& scenes, navigation::StackNavigator& transitionNavigator, content::IAssetProvider& assets,
                  BackgroundAudioPlayer& music, services::scenes::ScreenOrientationChanger& orientation)
        : _scenes(scenes), _transitionNavigator(transitionNavigator), _assets(assets), _music(music), _orientation(orientation)
    {
    }

    void OnEntry() override;
    // The pictures the menu loaded are let go.
    void OnExit() override;

private:
    static engine::Task<> Enter(MainMenuState* state);
    static engine::Task<> LoadMenu(MainMenuState* state);

    services::scenes::IScenesService& _scenes;
    navigation::StackNavigator& _transitionNavigator;
    content::IAssetProvider& _assets;
    BackgroundAudioPlayer& _music;
    services::scenes::ScreenOrientationChanger& _orientation;
    engine::TaskScope _tasks;
};

} // namespace mibble::flow
