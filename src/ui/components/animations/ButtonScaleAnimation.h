// A scale entrance that also replays on every click of its button.
#pragma once
#include "engine/di/SignalBus.h"
#include "ui/components/animations/ComponentScaleAnimation.h"

namespace mibble::engine {
class Button;
}

namespace mibble::ui::components {

class ButtonScaleAnimation : public ComponentScaleAnimation {
public:
    // With no button given, the one on the same object.
    explicit ButtonScaleAnimation(engine::TweenRunner& tweens, engine::Button* button = nullptr)
        : ComponentScaleAnimation(tweens), _button(button)
    {
    }

protected:
    // Throws std::logic_error when there is no button.
    void Awake() override;

private:
    engine::Button* _button;
    engine::Subscription _click;
};

} // namespace mibble::ui::components
