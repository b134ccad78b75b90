// Lets the transition screen go, when it shows, so that a stage that starts, or a game that cannot, is seen.
#pragma once

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::minigame {

void HideTransitScreen(navigation::StackNavigator& transitNavigator);

} // namespace mibble::minigame
