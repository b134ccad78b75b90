// The overlay a running game shows: a home button that opens the pause screen, at most one at a time.
#pragma once
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"
#include "navigation/stack/StackScreen.h"

namespace mibble::engine {
class Button;
class Node;
} // namespace mibble::engine

namespace mibble::navigation {
class StackNavigator;
}

namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::ui::components {
class AnimateButton;
}

namespace mibble::minigame::pause {

class PauseScreen;
class PauseScreenWrapper;

class HomeScreen : public navigation::StackScreen {
public:
    struct Parts {
        ui::components::AnimateButton* homeButton = nullptr;
        // Hidden while the pause screen is up.
        engine::Node* stroke = nullptr;
    };

    HomeScreen(services::pause::IPauseManager& pauseManager, navigation::StackNavigator& stackNavigator, Parts parts);

    // True lets the child press the home button.
    void SetPauseButtonStatus(bool lockStatus);
    bool IsShowingPause() const { return _isShowPause; }

protected:
    void Awake() override;

private:
    engine::Task<> ShowPause();
    void OnContinue();

    services::pause::IPauseManager& _pauseManager;
    navigation::StackNavigator& _stackNavigator;
    engine::Weak<ui::components::AnimateButton> _homeScreen;
    engine::Weak<engine::Node> _stroke;
    engine::Weak<PauseScreenWrapper> _pauseWrapper;
    engine::Subscription _homeClick;
    engine::Subscription _playClicked;
    bool _isShowPause = false;
};

} // namespace mibble::minigame::pause
