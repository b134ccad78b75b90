/*
 * Plays the swipe hint by moving a hand sprite down and back up. ShowTutor registers for pauses,
 * waits out a running one and then strokes, while SetPause and OnDestroy act on the tween it has
 * stored.
 */
#include "games/figures/pairs/SearchForPairedPicturesTutor.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::games::figures {

SearchForPairedPicturesTutor::SearchForPairedPicturesTutor(services::pause::IPauseManager& pauseManager,
    engine::TweenRunner& tweens, engine::SpriteRenderer& pointer)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _tutorSprite(pointer)
{
}

engine::Task<> SearchForPairedPicturesTutor::ShowTutor()
{
    _pause = minigame::PauseRegistration(_pauseManager, *this);
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (_isGoDestroyed || !_tutorSprite)
        co_return;
    auto& hand = _tutorSprite->GetNode();
    hand.SetActive(true);
    for (int i = 0; i < ShowCount; ++i) {
        // The upward move returns to this very point, so the strokes do not drift: from y = 1 the
        // hand goes to -2 and back to 1.
        glm::vec3 top = hand.LocalPosition();
        _animateTween = _tweens.LocalMove(hand, top - glm::vec3(0, YMove, 0), AnimationDownTime);
        auto down = _animateTween;
        co_await down;
        // OnDestroy completes the running tween, which can resume this coroutine, so the flag is
        // checked before the hand is used again.
        if (_isGoDestroyed)
            co_return;
        _animateTween = _tweens.LocalMove(hand, top, AnimationUpTime);
        auto up = _animateTween;
        co_await up;
        if (_isGoDestroyed)
            co_return;
    }
    _animateTween = nullptr;
    hand.SetActive(false);
    _pause.End();
}

void SearchForPairedPicturesTutor::SetPause(bool isPaused)
{
    if (_animateTween)
        isPaused ? _animateTween->Pause() : _animateTween->Play();
}

void SearchForPairedPicturesTutor::OnDestroy()
{
    _isGoDestroyed = true;
    // The member is emptied before Complete runs, so code woken by it finds no tween to pause or
    // resume.
    if (auto tween = std::exchange(_animateTween, nullptr))
        tween->Complete();
}

} // namespace mibble::games::figures
