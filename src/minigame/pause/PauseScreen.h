// The pause screen over a running game: continue, or leave for the main menu behind the transition overlay. The
// app stays paused from its start until the player continues or the menu has been entered.
#pragma once
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Callbacks.h"
#include "navigation/stack/StackScreen.h"

#include <functional>

namespace mibble::engine {
class Button;
}

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::minigame::pause {

class PauseScreen : public navigation::StackScreen {
public:
    struct Parts {
        engine::Button* playContinue = nullptr;
        engine::Button* backToMain = nullptr;
    };

    // `setMenuState` switches the application flow to the main menu.
    PauseScreen(services::pause::IPauseManager& pauseManager, engine::SignalBus& signalBus,
                navigation::StackNavigator& transitionStackNavigator, navigation::StackNavigator& homeStackNavigator,
                std::function<void()> setMenuState, Parts parts);

    // Raised by the continue button; whoever opened the screen closes it.
    [[nodiscard]] engine::Subscription OnPlayClicked(std::function<void()> listener) { return _onPlayClicked.Add(std::move(listener)); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BackToMain();

    services::pause::IPauseManager& _pauseManager;
    engine::SignalBus& _signalBus;
    navigation::StackNavigator& _transitionStackNavigator;
    navigation::StackNavigator& _homeStackNavigator;
    std::function<void()> _setMenuState;
    engine::Weak<engine::Button> _playContinue;
    engine::Weak<engine::Button> _backToMain;
    engine::Subscription _continueClick;
    engine::Subscription _backClick;
    engine::Callbacks<> _onPlayClicked;
};

} // namespace mibble::minigame::pause
