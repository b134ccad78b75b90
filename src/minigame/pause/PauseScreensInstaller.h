// Bindings of the home overlay and the pause screen.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <functional>
#include <vector>

namespace mibble::engine {
class Container;
class Pictures;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui {
class ScreenCatalogue;
}

namespace mibble::minigame::pause {

// The home and pause screens in the screen catalogue. `setMenuState` switches the application flow to the menu.
void RegisterPauseScreens(ui::ScreenCatalogue& catalogue, engine::Pictures& pictures, engine::TweenRunner& tweens,
                          std::function<void()> setMenuState);
// What the home navigator is made with: the two wrappers, made anew on every show.
std::vector<navigation::ScreenTemplate> HomeNavigatorTemplates();
// One HomeScreenProvider. Needs the stack navigator bound under the home navigator's id, made with
// HomeNavigatorTemplates, and an IPauseManager.
void InstallHomeScreenProvider(engine::Container& container);

} // namespace mibble::minigame::pause
