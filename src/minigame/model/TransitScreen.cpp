#include "minigame/model/TransitScreen.h"

#include "navigation/stack/StackNavigator.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::minigame {

void HideTransitScreen(navigation::StackNavigator& transitNavigator)
{
    if (auto* screen = dynamic_cast<ui::transition::MiniGamesTransitionScreen*>(transitNavigator.Current()))
        screen->Hide(0);
}

} // namespace mibble::minigame
