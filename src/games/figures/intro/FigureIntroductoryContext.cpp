/*
 * Runs the introduction as coroutines: one drops the shapes at intervals while another plays the
 * voice, waits and ends the stage. A tap on the skip button ends it sooner. Both ways meet in
 * EndState, which acts once. Pausing holds the voice, the shadow's tween, the shapes already
 * dropped and the drops still to come.
 */
#include "games/figures/intro/FigureIntroductoryContext.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"
#include "games/figures/figure/HeldSound.h"

namespace mibble::games::figures {

FigureIntroductoryContext::FigureIntroductoryContext(minigame::StageKit kit, Parts parts,
    services::input::IInputService& inputService, engine::Camera& camera, const engine::IDisplay& display)
    : MiniGame(kit)
    , _shadow(parts.shadow)
    , _skipButton(parts.skipButton)
    , _skipRadius(parts.skipRadius)
    , _inputService(inputService)
    , _camera(camera)
    , _display(display)
{
    for (auto* figure : parts.figures)
        _figures.emplace_back(*figure);
}

engine::Task<> FigureIntroductoryContext::StartState(std::function<void()> finishAction)
{
    co_await MiniGame::StartState(std::move(finishAction));
    // The stage may have ended or been destroyed during the wait; going on would start the
    // listener and the run on a finished stage.
    if (_ended || _destroyed)
        co_return;
    _skip = _inputService.AddPointerUpListener([this](const services::input::InputPointer& pointer) { OnPointerUp(pointer); });
    RegisterPause(*this);
    Tasks().Start(Run());
}

engine::Task<> FigureIntroductoryContext::Run()
{
    if (_shadow)
        _shadowTween = Kit().tweens.Scale(*_shadow, ShadowSize, ShadowTime);
    // Started as a task of its own, not awaited, so the shapes fall while the voice speaks.
    Tasks().Start(DropFigures());
    _audioSource = Kit().audioService.GetSource(LestLearnShapesSource);
    co_await PlayAudio(_audioSource);
    co_await Kit().audioService.WaitForAudioFinish(_audioSource, {});
    ReleaseVoice();
    co_await engine::Delay(TimetoShow);
    // A pause that is on when the delay runs out keeps the stage from ending until it is lifted.
    co_await engine::WaitWhile([this] { return _isPaused; });
    EndState();
}

engine::Task<> FigureIntroductoryContext::DropFigures()
{
    for (auto& figure : _figures) {
        co_await engine::WaitWhile([this] { return _isPaused; });
        if (figure)
            figure->GetNode().SetActive(true);
        co_await engine::Delay(DropInterval);
    }
}

void FigureIntroductoryContext::OnPointerUp(const services::input::InputPointer& pointer)
{
    if (_ended || _isPaused || Kit().pauseManager.IsPaused() || !_skipButton)
        return;
    // The pointer comes in pixels, so it is turned into a world point first; the distance then
    // leaves depth out.
    glm::vec3 at = _camera.ScreenToWorld({pointer.Position().x, pointer.Position().y}, _display.PixelSize());
    glm::vec3 centre = _skipButton->WorldPosition();
    if (glm::distance(glm::vec2(at), glm::vec2(centre)) > _skipRadius)
        return;
    Kit().tweens.PunchScale(*_skipButton, glm::vec3(0.15f, 0.15f, 0), 0.25, 1, 0.5f);
    EndState();
}

void FigureIntroductoryContext::EndState()
{
    // After a skip, Run can still reach its own call; the flag makes that one do nothing. It is
    // set before the base class ends the stage, so a call from within returns too.
    if (_ended)
        return;
    _ended = true;
    _skip.Cancel();
    ReleaseVoice();
    MiniGame::EndState();
}

void FigureIntroductoryContext::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    SetPauseStatus(_audioSource, isPaused);
    if (_shadowTween)
        isPaused ? _shadowTween->Pause() : _shadowTween->Play();
    // Shapes not yet dropped are inactive and are passed over; DropFigures holds those back
    // itself.
    for (auto& figure : _figures)
        if (figure && figure->GetNode().ActiveInHierarchy())
            figure->SetSleep(isPaused);
}

void FigureIntroductoryContext::ReleaseVoice() { ReleaseHeld(Kit().audioService, _audioSource); }

void FigureIntroductoryContext::OnDestroy()
{
    _destroyed = true;
    ReleaseVoice();
}

} // namespace mibble::games::figures
