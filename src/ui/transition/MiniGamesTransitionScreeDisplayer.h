// Runs a load on the overlay already showing on the transition navigator, or on a new one.
#pragma once
#include "ui/transition/IMiniGamesTransitionScreenProvider.h"

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::ui::transition {

class MiniGamesTransitionScreeDisplayer : public IMiniGamesTransitionScreenProvider {
public:
    explicit MiniGamesTransitionScreeDisplayer(navigation::StackNavigator& transitionNavigator) : _navigator(transitionNavigator) {}

    void TryShowTransitScreen(float duration, std::function<void()> onComplete, HideOnComplete hideOnComplete) override;
    MiniGamesTransitionScreen& GetTransitionScreen();

private:
    navigation::StackNavigator& _navigator;
};

} // namespace mibble::ui::transition
