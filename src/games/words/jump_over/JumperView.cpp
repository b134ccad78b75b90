/*
 * Passes Mibble's own animations on and moves the node itself for a leap. A leap follows a
 * parabola above the rest place read in Start, and SetPause holds or resumes its tween.
 */
#include "games/words/jump_over/JumperView.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "games/words/stages/WordStageParts.h"

namespace mibble::games::words {

JumperView::JumperView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, minigame::MibbleAnimationView& mibble)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _mibble(mibble)
{
}

void JumperView::Start()
{
    _pause = minigame::PauseRegistration(_pauseManager, *this);
    // Read once rather than in each Leap, so a leap begun in mid-air still lands at the rest
    // place.
    if (auto* rect = GetNode().Get<engine::RectTransform>())
        _rest = rect->AnchoredPosition();
}

void JumperView::Jump()
{
    if (_mibble)
        _mibble->Jump();
}

engine::Task<> JumperView::WaveHand()
{
    if (_mibble)
        co_await _mibble->WaveHand();
}

engine::Task<> JumperView::Dance()
{
    if (_mibble)
        co_await _mibble->Dance();
}

engine::TweenPtr JumperView::Leap(float height, double seconds)
{
    auto* rect = GetNode().Get<engine::RectTransform>();
    glm::vec2 rest = _rest;
    // One tween for the whole arc, so that a pause holds it in the air.
    _leap = _tweens.Value(0, 1, seconds, [rect = engine::Weak<engine::RectTransform>(rect), rest, height](float t) {
        // The factor is 0 at both ends and 1 halfway: with a height of 100, t = 0.25 gives 75 and
        // t = 0.5 gives 100.
        if (rect)
            rect->SetAnchoredPosition(rest + glm::vec2(0, height * 4 * t * (1 - t)));
    }, engine::Ease::Linear, this);
    // SetPause reaches only a tween that exists, so a leap begun during a pause is held here.
    if (_pauseManager.IsPaused())
        _leap->Pause();
    return _leap;
}

void JumperView::SetPause(bool isPaused)
{
    HoldTweens({&_leap}, isPaused);
}

} // namespace mibble::games::words
