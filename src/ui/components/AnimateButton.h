// The common button: every click punches its scale, with events as the punch starts and ends. Subclasses override
// Animate to add their action and call the base to keep the punch.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Callbacks.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class Button;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

class AnimateButton : public engine::Component {
public:
    static constexpr double AnimationTime = 0.2;
    static constexpr int AnimationVibrato = 1;
    static constexpr float AnimationElasticity = 0.5f;

    // `animationVector` is the punch added to the scale's x and y.
    AnimateButton(engine::TweenRunner& tweens, glm::vec2 animationVector);

    [[nodiscard]] engine::Subscription OnAnimateStart(std::function<void()> listener) { return _onAnimateStart.Add(std::move(listener)); }
    [[nodiscard]] engine::Subscription OnAnimateEnd(std::function<void()> listener) { return _onAnimateEnd.Add(std::move(listener)); }

    // Ignored once the button is gone or this component has been destroyed.
    void SetActiveButton(bool activate);
    bool IsAnimating() const { return _isAnimate; }
    engine::Button* GetButton() const;

protected:
    // Runs on every enable: takes the button beside it and listens to its clicks, once however often it is enabled.
    virtual void SetUpButton();
    // The click handler; fire-and-forget. A click during a punch does nothing.
    virtual void Animate();
    engine::Task<> AsyncAnimate();

    void OnEnable() override { SetUpButton(); }
    void OnDestroy() override;

private:
    engine::TweenRunner& _tweens;
    glm::vec2 _animationVector;
    engine::Weak<engine::Button> _button;
    engine::Subscription _click;
    engine::Callbacks<> _onAnimateStart;
    engine::Callbacks<> _onAnimateEnd;
    bool _isAnimate = false;
    bool _destroyed = false;
};

} // namespace mibble::ui::components
