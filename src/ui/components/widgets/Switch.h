// A sliding on/off switch: the handle slides across and the coloured track fades in when it is on.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class Button;
class Picture;
class RectTransform;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

class Switch : public engine::Component {
public:
    static constexpr double ANIMATION_DURATION = 0.15;

    struct Parts {
        engine::Picture& activeBg;
        engine::RectTransform& handler;
        engine::Button& button;
        glm::vec2 inactivePos{-14, 0};
        glm::vec2 activePos{14, 0};
        bool isInitiallyActive = false;
    };
    Switch(engine::TweenRunner& tweens, Parts parts);

    // Nothing happens when the switch already shows `status`.
    void SetStatus(bool status, bool animated);
    bool IsActive() const { return _isActive; }

protected:
    void Start() override;

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _activeBg;
    engine::Weak<engine::RectTransform> _handler;
    engine::Weak<engine::Button> _button;
    glm::vec2 _inactivePos, _activePos;
    bool _isActive = false;
    engine::TweenPtr _fade, _slide;
    engine::Subscription _click;
};

} // namespace mibble::ui::components
