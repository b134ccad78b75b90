// The driver's way in and out of a level, by touch: `open` from the menu, `home` through the pause screen.
#pragma once
#include "content/Game.h"
#include "play/Finger.h"

#include <string>

namespace mibble::content {
class IGameContentOrderProvider;
}

namespace mibble::drive {

// Scrolls the menu to the level's tile and taps it. Throws when the tile cannot be found.
void OpenLevel(Finger& finger, content::IGameContentOrderProvider& order, content::Game game, const std::string& level);

// Taps home, then the menu button of the pause screen, and waits until the menu takes taps; at the menu, only waits.
void ReturnHome(Finger& finger);

} // namespace mibble::drive
