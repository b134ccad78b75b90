/*
 * Takes a star from its twinkle to its exit. Start runs a task that waits out the delay and then
 * loops a scale punch; the first Move lifts and fades the star while its sound plays. SetPause
 * holds the tweens and sounds, and the flag it keeps also stops the delay count.
 */
#include "games/words/jump_over/Star.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "games/words/stages/WordStageParts.h"

namespace mibble::games::words {

Star::Star(services::pause::IPauseManager& pauseManager, services::audio::IAudioService& audio, engine::TweenRunner& tweens,
    engine::Picture& picture, double delay)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _spriteRenderer(picture)
    , _sounds(audio)
    , _delay(delay)
{
}

void Star::Start()
{
    _pause = minigame::PauseRegistration(_pauseManager, *this);
    _isPaused = _pauseManager.IsPaused();
    Tasks().Start(Idle());
}

engine::Task<> Star::Idle()
{
    // The delay counts only while the game runs, so the stars keep their offsets after a pause.
    double left = _delay;
    while (left > 0) {
        co_await engine::NextFrame();
        // Each unpaused frame counts as a sixtieth of a second, so a delay of 0.5 takes about 30
        // frames.
        if (!_isPaused)
            left -= 1.0 / 60;
    }
    _idleAnimation = _tweens.PunchScale(GetNode(), glm::vec3(IdleAnimationVector), IdleAnimationTime, IdleAnimationVibrato, 1);
    _idleAnimation->SetLoops(-1);
    // With a delay of 0 the loop above never waits, so the twinkle can be created during a pause
    // and must be held here.
    if (_isPaused)
        _idleAnimation->Pause();
}

void Star::Move()
{
    if (_moved)
        return;
    // Set before the tweens start, so another touch cannot begin a second rise from a height
    // already partly climbed.
    _moved = true;
    auto* rect = GetNode().Get<engine::RectTransform>();
    float from = rect->AnchoredPosition().y;
    // Only y is animated; x is read afresh at each step, so a sideways change made meanwhile is
    // kept.
    _upAnimation = _tweens.Value(from, from + YMove, MoveAnimationTime, [rect = engine::Weak<engine::RectTransform>(rect)](float y) {
        if (rect)
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }, engine::Ease::OutQuad, this);
    if (_spriteRenderer)
        _fadeAnimation = _tweens.Fade(engine::TintTarget::Of(*_spriteRenderer), 0, MoveAnimationTime);
    Tasks().Start(Chime());
}

engine::Task<> Star::Chime()
{
    _starSource = _sounds.Take(StarAudio);
    co_await _sounds.Audio().PlayAudio(_starSource, {});
    // The source is kept until the sound has finished, and only then given back.
    co_await _sounds.Audio().WaitForAudioFinish(_starSource, {});
    _sounds.Release(_starSource);
}

void Star::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    HoldTweens({&_upAnimation, &_fadeAnimation, &_idleAnimation}, isPaused);
    _sounds.SetPause(isPaused);
}

} // namespace mibble::games::words
