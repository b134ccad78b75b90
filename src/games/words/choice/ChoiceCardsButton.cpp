/*
 * Runs a picture card's taps and its three movements: popping in, dropping out and gliding to its
 * parent's position. Each movement is a task that parks its tween in a member slot, and SetPause
 * stops or resumes whatever the slots hold. A tap plays the punch first and raises the click event
 * afterwards.
 */
#include "games/words/choice/ChoiceCardsButton.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <glm/geometric.hpp>

namespace mibble::games::words {

ChoiceCardsButton::ChoiceCardsButton(engine::TweenRunner& tweens, services::pause::IPauseManager& pauseManager, Parts parts)
    : AnimateButton(tweens, {0.1f, 0.1f})
    , _tweens(tweens)
    , _pauseManager(pauseManager)
    , _contentImage(parts.contentImage)
    , _buttonSubstrate(parts.buttonSubstrate)
    , _cardButton(parts.cardButton)
{
}

void ChoiceCardsButton::SetUpButton()
{
    // Registers only if not registered already; after OnDisable ends the registration, the next
    // call makes a new one.
    if (!_pause.Active())
        _pause = minigame::PauseRegistration(_pauseManager, *this);
    // Starts untappable; the stage opens the cards once all are shown.
    ChangeHandlingState(false);
    AnimateButton::SetUpButton();
}

void ChoiceCardsButton::OnDisable() { _pause.End(); }

void ChoiceCardsButton::Animate()
{
    // Nothing sets _isButtonSelected back, so a card answers one tap in its life.
    if (_isButtonSelected || IsAnimating())
        return;
    _isButtonSelected = true;
    Tasks().Start(Tap());
}

engine::Task<> ChoiceCardsButton::Tap()
{
    co_await AsyncAnimate();
    _onClick.Invoke(this);
}

void ChoiceCardsButton::SetView(engine::Color color, engine::SpriteRef picture, std::string word)
{
    _level = std::move(word);
    if (_contentImage)
        _contentImage->SetSprite(std::move(picture));
    if (_buttonSubstrate)
        _buttonSubstrate->SetColor(color);
}

void ChoiceCardsButton::ChangeHandlingState(bool enabled)
{
    if (_cardButton)
        _cardButton->SetInteractable(enabled ? engine::Interactable::Yes : engine::Interactable::No);
}

// The slot is a member of the card, filled only while its tween runs, so SetPause never touches a
// finished one.
engine::Task<> ChoiceCardsButton::WhileHeld(engine::TweenPtr* slot, engine::TweenPtr tween)
{
    *slot = tween;
    co_await tween;
    slot->reset();
}

engine::Task<> ChoiceCardsButton::Show()
{
    _isHide = false;
    GetNode().SetActive(true);
    GetNode().SetLocalScale(0);
    auto& pause = _pauseManager;
    // SetPause reaches only tweens that exist when it is called, so one created during a pause
    // would run on. The card waits at scale zero instead.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    co_await WhileHeld(&_scaleTween, _tweens.Scale(GetNode(), 1, ChoiceAnimationTime, engine::Ease::OutBack));
}

engine::Task<> ChoiceCardsButton::Hide()
{
    if (_isHide)
        co_return;
    auto* rect = GetNode().Get<engine::RectTransform>();
    auto from = rect->AnchoredPosition().y;
    // Measured from the rect's lower y: a min.y of -150 gives a target of -850.
    auto to = rect->LocalRect().min.y - YMove;
    // The weak link keeps a late tween step from writing to a destroyed rect.
    co_await WhileHeld(&_finishTween, _tweens.Value(from, to, ChoiceAnimationTime, [card = engine::Weak(rect)](float y) {
        if (card)
            card->SetAnchoredPosition({card->AnchoredPosition().x, y});
    }, engine::Ease::InBack, this));
    _isHide = true;
    GetNode().SetActive(false);
}

engine::Task<> ChoiceCardsButton::MoveToPosition()
{
    auto* parent = GetNode().Parent();
    if (!parent)
        co_return;
    auto target = parent->WorldPosition();
    // A card less than 5 units from the target stays put; at exactly 5 it glides.
    if (glm::distance(GetNode().WorldPosition(), target) < DistanceThreshold)
        co_return;
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    co_await WhileHeld(&_hideTween, _tweens.Move(GetNode(), target, ChoiceAnimationTime, engine::Ease::OutBack));
}

void ChoiceCardsButton::SetPause(bool isPaused)
{
    // Covers the pop, the drop and the glide, in that order; empty slots are skipped.
    for (auto* tween : {&_scaleTween, &_finishTween, &_hideTween})
        if (*tween)
            isPaused ? (*tween)->Pause() : (*tween)->Play();
}

} // namespace mibble::games::words
