// A scene button that switches the app to the figure game. The switch is handed in, as the flow lives above.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"

#include <functional>

namespace mibble::ui::transition {

class LoadFigureScene : public engine::Component {
public:
    explicit LoadFigureScene(std::function<void()> switchToFigureGame) : _switchToFigureGame(std::move(switchToFigureGame)) {}

protected:
    // Listens to the button beside it; once, however often it is enabled.
    void OnEnable() override;
    void OnDestroy() override { _click.Cancel(); }

private:
    std::function<void()> _switchToFigureGame;
    engine::Subscription _click;
};

} // namespace mibble::ui::transition
