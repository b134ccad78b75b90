/*
 * Hides the hand in Awake until AnimatePointer starts a task that shows it, glides it to its
 * placement and then pulses it in an endless loop. FinishAnimate may come at any point of this: it
 * cancels the task, hides the node and kills the tweens. The pause flag delays the start, and
 * SetPause holds whichever tween is running.
 */
#include "games/words/jump_over/TutorialPointerWrapper.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "games/words/stages/WordStageParts.h"

namespace mibble::games::words {

TutorialPointerWrapper::TutorialPointerWrapper(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens,
    Placement placement, bool isTablet)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _placement(placement)
    , _isTablet(isTablet)
{
}

void TutorialPointerWrapper::Awake()
{
    GetNode().SetActive(false);
    _isPaused = _pauseManager.IsPaused();
    _pause = minigame::PauseRegistration(_pauseManager, *this);
    if (_isTablet) {
        GetNode().SetLocalScale(GetNode().LocalScale() * _placement.tabletScaler);
        // The pulse scales to a fixed target, so the target must shrink with the node: 1.15 * 0.85
        // is about 0.98. Left at 1.15, the tablet hand would swell to the full phone size.
        _placement.upScale.x *= _placement.tabletScaler;
        _placement.upScale.y *= _placement.tabletScaler;
    }
}

void TutorialPointerWrapper::AnimatePointer() { Tasks().Start(Animate()); }

engine::Task<> TutorialPointerWrapper::Animate()
{
    co_await engine::WaitWhile([this] { return _isPaused; });
    GetNode().SetActive(true);
    auto* rect = GetNode().Get<engine::RectTransform>();
    _moveTween = _tweens.Value(0, 1, GlideTime, [rect = engine::Weak<engine::RectTransform>(rect), from = rect->AnchoredPosition(),
                                                    to = _placement.initPos](float t) {
        if (rect)
            rect->SetAnchoredPosition(from + (to - from) * t);
    }, engine::Ease::OutCubic, this);
    // The pulse waits for the glide to end, so a pause that holds the glide puts off the pulse
    // too.
    co_await _moveTween;
    _scaleTween = _tweens.Scale(GetNode(), _placement.upScale, PulseTime, engine::Ease::InOutSine);
    _scaleTween->SetLoops(-1, engine::LoopType::Yoyo);
    if (_isPaused)
        _scaleTween->Pause();
}

void TutorialPointerWrapper::FinishAnimate()
{
    _pause.End();
    // The task is cancelled before its glide is killed, so it cannot go on to start a pulse on the
    // hidden hand.
    Tasks().CancelAll();
    GetNode().SetActive(false);
    // Each member is emptied before its tween is killed, so a second call finds null and kills
    // nothing.
    for (auto* tween : {&_moveTween, &_scaleTween})
        if (auto t = std::exchange(*tween, nullptr))
            t->Kill();
}

void TutorialPointerWrapper::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    HoldTweens({&_moveTween, &_scaleTween}, isPaused);
}

} // namespace mibble::games::words
