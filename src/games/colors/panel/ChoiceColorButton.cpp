/*
 * Drives one answer swatch through its falls and returns. A tap raises the button to its
 * listeners; FailedAnimation drops and then deactivates it, and UpdateColor brings it back for a
 * new question, even mid-fall. _finishTween is what they share: it names the current fall for
 * SetPause, and a fall that no longer matches it must not hide the button.
 */
#include "games/colors/panel/ChoiceColorButton.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

namespace mibble::games::colors {

namespace {
// The punch of a tap, as a fraction of the button's size.
constexpr glm::vec2 kTapPunch{0.15f, 0.15f};
} // namespace

ChoiceColorButton::ChoiceColorButton(engine::TweenRunner& tweens, services::pause::IPauseManager& pauseManager, engine::Picture& image,
                                     engine::Color color)
    : AnimateButton(tweens, kTapPunch)
    , _tweens(tweens)
    , _image(image)
    , _colorButton(color)
    , _pause(pauseManager, *this)
{
    image.SetColor(color);
}

void ChoiceColorButton::ScaleButtonForResolution()
{
    if (auto* rect = GetNode().Get<engine::RectTransform>())
        rect->SetSizeDelta({kNarrowSize, kNarrowSize});
}

void ChoiceColorButton::UpdateColor(engine::Color color)
{
    // The field is emptied before Kill, so a FailedAnimation resumed by it sees a mismatch and
    // leaves without hiding the button.
    if (_finishTween)
        std::exchange(_finishTween, nullptr)->Kill();
    _isHide = false;
    if (auto* rect = GetNode().Get<engine::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    GetNode().SetActive(true);
    _colorButton = color;
    if (_image)
        _image->SetColor(color);
}

engine::Task<> ChoiceColorButton::FailedAnimation()
{
    auto* rect = GetNode().Get<engine::RectTransform>();
    if (_isHide || !rect)
        co_return;
    float from = rect->AnchoredPosition().y;
    // A rect whose lowest point is at y -70 falls to -770.
    float to = rect->LocalRect().min.y - kFallDistance;
    engine::Weak<engine::RectTransform> target(rect);
    auto fall = _tweens.Value(from, to, kFallTime,
                                 [target](float y) {
                                     if (target)
                                         target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                                 },
                                 engine::Ease::InBack, this);
    _finishTween = fall;
    co_await fall;
    // A new question may have called the button back mid-fall.
    if (_finishTween != fall)
        co_return;
    _finishTween = nullptr;
    // Set on landing, so IsHidden stays false during the fall.
    _isHide = true;
    GetNode().SetActive(false);
}

void ChoiceColorButton::SetPause(bool isPaused)
{
    if (_finishTween)
        isPaused ? _finishTween->Pause() : _finishTween->Play();
}

void ChoiceColorButton::Animate()
{
    // Listeners hear of the tap before the base class animates it.
    _onButtonClick.Raise(this);
    AnimateButton::Animate();
}

} // namespace mibble::games::colors
