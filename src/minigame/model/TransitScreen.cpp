#include "minigame/model/TransitScreen.h"

#include "navigation/stack/StackNavigator.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::minigame {

void HideTransitScreen(navigation::StackNavigator& transitNavigator)
{
    // A stage that comes into view while the child is being taken elsewhere leaves the way out covered.
    auto* screen = dynamic_cast<ui::transition::MiniGamesTransitionScreen*>(transitNavigator.Current());
    if (screen && !screen->ActionPending())
        screen->Hide(0);
}

} // namespace mibble::minigame
