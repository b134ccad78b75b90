/*
 * Punches the button's scale on a click and tells listeners as the punch starts and ends. Enabling
 * finds the button and subscribes, a click goes through the virtual Animate, and AsyncAnimate runs
 * as a task, with `_isAnimate` turning away clicks until it ends.
 */
#include "ui/components/AnimateButton.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"

namespace mibble::ui::components {

AnimateButton::AnimateButton(engine::TweenRunner& tweens, glm::vec2 animationVector)
    : _tweens(tweens), _animationVector(animationVector)
{
}

engine::Button* AnimateButton::GetButton() const { return _button.Get(); }

void AnimateButton::SetUpButton()
{
    engine::Button* button = GetNode().Get<engine::Button>();
    // A handler added on each enable would act once per enable on one click.
    if (!_click.Active() || button != _button.Get())
        _click = button ? button->OnClick([this] { Animate(); }) : engine::Subscription();
    _button = button;
    // If a punch was cut short before its last line, a flag left set would block every later
    // click.
    _isAnimate = false;
}

void AnimateButton::Animate()
{
    if (_isAnimate)
        return;
    Tasks().Start(AsyncAnimate());
}

engine::Task<> AnimateButton::AsyncAnimate()
{
    // Set before the start event and cleared after the end event, so listeners of both read
    // IsAnimating as true.
    _isAnimate = true;
    _onAnimateStart.Raise();
    co_await _tweens.PunchScale(GetNode(), {_animationVector.x, _animationVector.y, 0}, AnimationTime, AnimationVibrato,
                                AnimationElasticity);
    _onAnimateEnd.Raise();
    _isAnimate = false;
}

void AnimateButton::SetActiveButton(bool activate)
{
    if (_destroyed)
        return;
    if (engine::Button* button = _button.Get())
        button->SetInteractable(activate ? engine::Interactable::Yes : engine::Interactable::No);
}

void AnimateButton::OnDestroy()
{
    _destroyed = true;
    _click.Cancel();
}

} // namespace mibble::ui::components
