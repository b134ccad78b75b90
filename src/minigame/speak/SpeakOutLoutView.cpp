/*
 * Plays one card at a time through the coroutine Animate(), which PlayAnimation() starts and whose
 * end clears _isPlaying, the flag callers poll before they show the next card. The running tweens
 * are kept in members only so that SetPause() can reach them, and are dropped when done. The
 * position taken in Start() is the home that each play begins from.
 */
#include "minigame/speak/SpeakOutLoutView.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <cmath>

namespace mibble::minigame {

SpeakOutLoutView::SpeakOutLoutView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Parts parts)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _rectTransform(parts.card)
    , _image(parts.image)
    , _childImage(parts.childImage)
    , _particle(parts.particle)
{
}

void SpeakOutLoutView::Start()
{
    _pause = PauseRegistration(_pauseManager, *this);
    _isPaused = _pauseManager.IsPaused();
    _initPos = _rectTransform->AnchoredPosition();
    _homeTaken = true;
    // Hidden by scale, not by deactivation, until the first play.
    _rectTransform->GetNode().SetLocalScale(0);
}

// Shows a single picture, so it hides the child image that SetColor() may have left on.
void SpeakOutLoutView::SetSprite(engine::SpriteRef sprite)
{
    if (_childImage)
        _childImage->GetNode().SetActive(false);
    _image->SetSprite(std::move(sprite));
}

void SpeakOutLoutView::SetColor(engine::SpriteRef outline, engine::SpriteRef childSprite, engine::Color color)
{
    if (_childImage) {
        _childImage->GetNode().SetActive(true);
        _childImage->SetSprite(std::move(childSprite));
        _childImage->SetTint(color);
    }
    _image->SetSprite(std::move(outline));
}

void SpeakOutLoutView::PlayAnimation(double animationTime, bool useConfetti, double enableTime, double delayTime)
{
    // Set before the task starts, so IsPlaying() is already true when this returns, even if a
    // pause holds the animation back.
    _isPlaying = true;
    Tasks().Start(Animate(animationTime, useConfetti, enableTime, delayTime));
}

// Moves one axis and rereads the other at each step, so that a vertical and a horizontal tween can
// run on the card together.
engine::TweenPtr SpeakOutLoutView::Anchored(float to, bool vertical, double seconds, engine::Ease ease)
{
    auto& card = *_rectTransform;
    auto from = vertical ? card.AnchoredPosition().y : card.AnchoredPosition().x;
    return _tweens.Value(from, to, seconds, [rect = _rectTransform, vertical](float value) {
        if (!rect)
            return;
        auto position = rect->AnchoredPosition();
        (vertical ? position.y : position.x) = value;
        rect->SetAnchoredPosition(position);
    }, ease, &card);
}

engine::Task<> SpeakOutLoutView::Animate(double animationTime, bool useConfetti, double enableTime, double delayTime)
{
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([this] { return _isPaused; });
    auto& card = *_rectTransform;
    auto& node = card.GetNode();
    // Covers a play that comes before Start() has taken the home.
    if (!_homeTaken) {
        _initPos = card.AnchoredPosition();
        _homeTaken = true;
    }
    // An animationTime of 2 gives 1 second to grow and 1 to shrink; a hold from delayTime comes on
    // top.
    double e = enableTime == -1 ? animationTime * 0.5 : enableTime;
    // The play before left the card 200 to the right of its home and 300 below it.
    card.SetAnchoredPosition(_initPos);
    node.SetLocalScale(0);
    _upperScaleAnimation = _tweens.Scale(node, 1, e, engine::Ease::OutBack);
    co_await _upperScaleAnimation;
    _upperScaleAnimation.reset();
    if (delayTime >= 0)
        co_await engine::Delay(delayTime);
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (useConfetti && _particle)
        _particle->Play();
    _upperScaleAnimation = _tweens.Scale(node, 0, e, engine::Ease::InCubic);
    // _rightAnimation carries the fall in y and _downAnimation the move in x. All three tweens
    // last `e` seconds, so awaiting one of them is enough.
    _rightAnimation = Anchored(_initPos.y - YShift, true, e, engine::Ease::InCubic);
    _downAnimation = Anchored(_initPos.x + XShift, false, e, engine::kDefaultEase);
    co_await _downAnimation;
    _upperScaleAnimation.reset();
    _rightAnimation.reset();
    _downAnimation.reset();
    _isPlaying = false;
}

void SpeakOutLoutView::ForEachTween(void (engine::Tween::*action)())
{
    for (auto* tween : {&_upperScaleAnimation, &_rightAnimation, &_downAnimation})
        if (*tween)
            ((**tween).*action)();
}

void SpeakOutLoutView::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    ForEachTween(isPaused ? &engine::Tween::Pause : &engine::Tween::Play);
    if (!_particle)
        return;
    // Only confetti that is still emitting is noted, so a resume does not start a burst that was
    // already over; the exchange clears the note for the next pause.
    if (isPaused && _particle->Emitting()) {
        _particle->Stop();
        _confettiHeld = true;
    } else if (!isPaused && std::exchange(_confettiHeld, false)) {
        _particle->Play();
    }
}

} // namespace mibble::minigame
