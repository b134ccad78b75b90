/*
 * Moves a popup in and out with two tweens, one for its height and one for its alpha. Construct
 * has to hand over the parts before the first appearance, and Start subscribes to the close
 * buttons it finds then. OnAppear and OnDisappear both run Slide, which stops any tweens still
 * going and reports back when the fade ends; the base QueueScreen is told from that callback. A
 * close press goes to the navigator's Dequeue.
 */
#include "ui/screens/modals/DefaultModal.h"

#include "ui/screens/modals/BlurredBackground.h"

#include "navigation/queue/QueueNavigator.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace mibble::ui {

void DefaultModal::Construct(Parts parts)
{
    _popup = &parts.popup;
    _popupCanvasGroup = &parts.popupCanvasGroup;
    _background = parts.background;
    _lowerModal = parts.lowerModal;
    _closeButtons = std::move(parts.closeButtons);
}

void DefaultModal::Start()
{
    // Buttons handed to Construct after this has run get no handler.
    for (engine::Button* button : _closeButtons)
        _clicks.push_back(button->OnClick([this] { HandleCloseButtonClick(); }));
}

void DefaultModal::OnAppear(navigation::Completion onComplete)
{
    RequireParts();
    if (_background)
        Tasks().Start(_background->Show(kFadeSeconds));
    // Each entrance starts again at the off height, -136, but keeps x and the current alpha.
    _popup->SetAnchoredPosition({_popup->AnchoredPosition().x, VERTICAL_DISPLACE});
    _popupCanvasGroup->SetInteractable(true);
    _popupCanvasGroup->SetBlocksRaycasts(true);
    // An ordinary modal rises from -136 to 0, a lower one from -136 to -40, both in the same 0.4
    // seconds.
    const float shownY = _lowerModal == LowerModal::Yes ? LOWER_MODAL_OFFSET : VERTICAL_DISPLACE_INACTIVE;
    Tasks().Start(Slide(engine::Weak<DefaultModal>(this), shownY, CANVAS_GROUP_ALPHA_ACTIVE,
                        [self = engine::Weak<DefaultModal>(this), onComplete = std::move(onComplete)] {
                            // An entrance cut short by the exit does not make the leaving modal active.
                            if (self && self->IsShownByQueue())
                                self->QueueScreen::OnAppear(onComplete);
                        }));
}

void DefaultModal::OnDisappear(navigation::Completion onComplete)
{
    RequireParts();
    // Gone from the queue: the fading popup takes no more presses.
    _popupCanvasGroup->SetInteractable(false);
    _popupCanvasGroup->SetBlocksRaycasts(false);
    if (_background)
        Tasks().Start(_background->Hide(kFadeSeconds));
    Tasks().Start(Slide(engine::Weak<DefaultModal>(this), VERTICAL_DISPLACE, CANVAS_GROUP_ALPHA_INACTIVE,
                        [self = engine::Weak<DefaultModal>(this), onComplete = std::move(onComplete)] {
                            // The modal may be destroyed before the fade ends, hence the weak
                            // handle.
                            if (self)
                                self->QueueScreen::OnDisappear(onComplete);
                        }));
}

void DefaultModal::HandleCloseButtonClick()
{
    // The buttons belong to this modal, but Dequeue acts on the queue: without the check, a late
    // press could take out the modal that came next.
    if (IsShownByQueue())
        Navigator()->Dequeue();
}

void DefaultModal::RequireParts() const
{
    // The veil and the close buttons are optional; these two are used without further checks.
    if (!_popup || !_popupCanvasGroup)
        throw std::logic_error("a modal was shown before its template gave it a popup");
}

bool DefaultModal::IsShownByQueue() const { return Navigator() && Navigator()->Current() == this; }

engine::Task<> DefaultModal::Slide(engine::Weak<DefaultModal> self, float toY, float toAlpha, navigation::Completion onComplete)
{
    engine::RectTransform* popup = self->_popup;
    engine::CanvasGroup* group = self->_popupCanvasGroup;
    // An exit that starts during the entrance takes over from it.
    for (auto* running : {&self->_move, &self->_fade})
        if (*running)
            (*running)->Kill();
    // The setter reads x afresh on each step, so a sideways change made during the move survives.
    // At 0.4 seconds against 0.5 for the fade, an undisturbed move is over before the caller hears
    // back.
    self->_move = self->_tweens.Value(popup->AnchoredPosition().y, toY, kMoveSeconds,
                        [popup](float y) { popup->SetAnchoredPosition({popup->AnchoredPosition().x, y}); }, engine::kDefaultEase, popup);
    // The fade starts from wherever the alpha is, and it is what the caller waits for.
    engine::TweenPtr fade = self->_tweens.Value(group->Alpha(), toAlpha, kFadeSeconds, [group](float alpha) { group->SetAlpha(alpha); },
                                                engine::kDefaultEase, group);
    self->_fade = fade;
    // Killing the fade ends this wait too, so onComplete also runs for a slide that was cut short.
    // That is why OnAppear's callback checks the queue again.
    co_await fade;
    if (onComplete)
        onComplete();
}

} // namespace mibble::ui
