// How the home overlay and the pause screen look. The home button is a white disc with the coral house in the top
// left corner, clear of notches; the pause screen veils the game and offers a large teal play disc and a smaller
// home disc, both well above the bottom edge.
#pragma once
#include "ui/screens/wrapper/ScreenCatalogue.h"

#include <functional>

namespace mibble::engine {
class Pictures;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::minigame::pause {

// Both build from the screen's container: the pause manager, and the home and transition navigators by their ids;
// the pause screen also the signal bus. They throw std::runtime_error if a picture is missing from the pack.
ui::ScreenBuild HomeScreenBuild(engine::Pictures& pictures, engine::TweenRunner& tweens);
// `setMenuState` switches the application flow to the main menu.
ui::ScreenBuild PauseScreenBuild(engine::Pictures& pictures, engine::TweenRunner& tweens, std::function<void()> setMenuState);

} // namespace mibble::minigame::pause
