// Lets game code show and hide the home overlay and switch its button, also before the overlay is up.
#pragma once
#include "engine/core/Weak.h"
#include "engine/tasks/Task.h"
#include "minigame/model/IHomeScreenProvider.h"

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::minigame::pause {

class HomeScreen;

class HomeScreenProvider final : public IHomeScreenProvider {
public:
    explicit HomeScreenProvider(navigation::StackNavigator& stackNavigator) : _stackNavigator(stackNavigator) {}

    // Fire-and-forget: the overlay comes from the catalogue a frame later.
    void ShowHomeScreen() override;
    // Pops the home navigator's top screen, if any.
    void HideHomeScreen() override;
    // Fire-and-forget: applied once a home screen is up, which may be at once. True lets the child press it.
    void SetPauseButtonStatus(bool lockPause) override;

private:
    engine::Task<> LoadHomeScreen();
    engine::Task<> ApplyPauseButtonStatus(bool lockPause);

    navigation::StackNavigator& _stackNavigator;
    engine::Weak<HomeScreen> _screen;
    engine::TaskScope _tasks;
};

} // namespace mibble::minigame::pause
