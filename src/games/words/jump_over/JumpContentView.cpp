/*
 * Runs the looping scale tween of one picture and registers the view for pauses. StartAnimation
 * goes through a task because it may have to wait out a pause, so StopAnimation has to deal with
 * both a waiting task and a running tween.
 */
#include "games/words/jump_over/JumpContentView.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "games/words/stages/WordStageParts.h"

namespace mibble::games::words {

JumpContentView::JumpContentView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, engine::Picture& picture)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _spriteRenderer(picture)
{
}

void JumpContentView::Start() { _pause = minigame::PauseRegistration(_pauseManager, *this); }

void JumpContentView::StartAnimation() { Tasks().Start(Breathe()); }

engine::Task<> JumpContentView::Breathe()
{
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // A second start without a stop would otherwise leave two endless tweens working on one scale.
    if (auto old = std::exchange(_animalAnimation, nullptr))
        old->Kill();
    _animalAnimation = _tweens.PunchScale(GetNode(), glm::vec3(AnimationVector), AnimationTime, AnimationVibrato, 1);
    _animalAnimation->SetLoops(-1);
}

void JumpContentView::StopAnimation()
{
    // A start still waiting for the pause to end would otherwise begin breathing after the stop.
    Tasks().CancelAll();
    if (auto animation = std::exchange(_animalAnimation, nullptr))
        animation->Kill();
    // A tween killed in mid-breath leaves the picture at whatever scale it had reached.
    GetNode().SetLocalScale(1);
}

void JumpContentView::SetSprite(engine::SpriteRef sprite)
{
    if (_spriteRenderer)
        _spriteRenderer->SetSprite(std::move(sprite));
}

void JumpContentView::SetPause(bool isPaused)
{
    HoldTweens({&_animalAnimation}, isPaused);
}

} // namespace mibble::games::words
