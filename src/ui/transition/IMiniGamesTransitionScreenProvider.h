// Shows the transition overlay from code that holds no navigator.
#pragma once
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::ui::transition {

class IMiniGamesTransitionScreenProvider {
public:
    virtual ~IMiniGamesTransitionScreenProvider() = default;
    virtual void TryShowTransitScreen(float duration, std::function<void()> onComplete, HideOnComplete hideOnComplete) = 0;
};

} // namespace mibble::ui::transition
