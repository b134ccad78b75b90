/*
 * Runs the question loop of a find stage as a chain of tasks. StartState lays the scene and starts
 * StartSelectSession, which takes an object off the background, plays the question and fills the
 * answer panel. The panel's click callback starts HandleChoiceRightColor, which praises and then
 * either awaits the next question or celebrates and ends. _currentSprite links the two halves, and
 * _rightChoice decides which way the chain goes.
 */
#include "games/colors/find/FindColorContext.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/find/BackgroundItem.h"
#include "games/colors/panel/ChoiceColorPanel.h"
#include "games/colors/panel/ColorAnswers.h"
#include "minigame/stages/PlayToEnd.h"
#include "services/pause/IPauseManager.h"
#include "services/pause/PauseOverSignal.h"

#include <stdexcept>

namespace mibble::games::colors {

FindColorContext::FindColorContext(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                                   engine::IRandom& random, engine::SignalBus& signalBus, Look look)
    : MiniGame(kit)
    , _colorPanel(parts.colorPanel)
    , _backgroundParent(parts.backgroundParent)
    , _particle(parts.particle)
    , _makers(makers)
    , _backgrounds(backgrounds)
    , _random(random)
    , _look(std::move(look))
    // The pause ends a frame before the scene goes: the child who left must hear nothing more.
    , _leaving(signalBus.Subscribe<services::pause::PauseOverSignal>([this](const auto&) { Tasks().CancelAll(); }))
{
}

const BackgroundItem* FindColorContext::CurrentSprite() const { return _currentSprite.Get(); }

engine::Task<> FindColorContext::StartState(std::function<void()> finishAction)
{
    RegisterPause(*this);
    SetUpScene();
    _rightAnswers = _colorPanel->OnButtonClick([this] { Tasks().Start(HandleChoiceRightColor()); });
    // The scene and the click callback are in place before the base start is awaited. The question
    // then runs as its own task, so StartState completes without waiting for an answer.
    co_await MiniGame::StartState(std::move(finishAction));
    Tasks().Start(StartSelectSession());
}

// A level the pack gives no look is played past rather than left hanging.
void FindColorContext::SetUpScene()
{
    try {
        _backgrounds.SetUpCameraBackgroundColor(_look.stageKey);
        _background = CreateFindColorBackground(*_backgroundParent, _backgrounds.GetBackground(_look.backgroundIndex), _makers, ShowXMove);
        // Read before a question takes an object off the list, so later questions still draw their
        // answers from the whole scene's colours.
        _levelColor = _background->Colors();
        // The celebration is in the colour just learnt.
        if (_particle) {
            auto settings = _particle->Settings();
            settings.colorA = settings.colorB = _backgrounds.GetLevelColor();
            _particle->SetSettings(std::move(settings));
        }
    } catch (const std::out_of_range& error) {
        engine::Log::Error("{}: the stage is skipped", error.what());
    }
}

engine::Task<> FindColorContext::StartSelectSession()
{
    // _background is empty when SetUpScene caught a missing look, and that case ends the stage
    // just as an exhausted scene does.
    auto* item = _background ? _background->GetSelectSprite(_random) : nullptr;
    if (!item) {
        engine::Log::Warning("The colour scene has no object left to ask about");
        EndState();
        co_return;
    }
    _currentSprite = item;
    item->StartFlashing();
    auto& kit = Kit();
    co_await minigame::PlayToEnd(&kit.audioService, &kit.pauseManager, WhatColorAudio, &_audioSource);
    // The object may have been destroyed while the question played.
    if (!_currentSprite)
        co_return;
    auto right = _currentSprite->BackgroundColor().Color;
    _colorPanel->Init(GetRandomColors(_levelColor, right, _random), right);
}

engine::Task<> FindColorContext::HandleChoiceRightColor()
{
    auto& kit = Kit();
    auto& pause = kit.pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    ++_rightChoice;
    // The member is cleared so that CurrentSprite gives none during the praise. The name is copied
    // out before the clips play, as the object may go meanwhile.
    engine::Weak<BackgroundItem> item = _currentSprite;
    _currentSprite = nullptr;
    std::string colorName = item ? item->BackgroundColor().ColorName : std::string();
    if (item)
        item->EndFlashing();
    co_await minigame::PlayToEnd(&kit.audioService, &pause, _rightChoice == 1 ? ChoiceColorRightChoice : ChoiceColorFinish, &_audioSource);
    co_await minigame::PlayToEnd(&kit.audioService, &pause, colorName, &_audioSource);
    // The first right answer makes the count 1, so another question follows after a second; the
    // second makes it 2, which falls through to the confetti and the end.
    if (_rightChoice < MaxRightChoice) {
        co_await engine::Delay(kNextQuestionDelay);
        co_await StartSelectSession();
        co_return;
    }
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (_particle)
        _particle->Play();
    co_await engine::Delay(kFinishDelay);
    EndState();
}

void FindColorContext::EndState()
{
    if (Ending())
        return;
    _rightAnswers.Cancel();
    if (_colorPanel)
        _colorPanel->GetNode().SetActive(false);
    MiniGame::EndState();
}

void FindColorContext::SetPause(bool isPaused)
{
    auto& audio = Kit().audioService;
    // Question and praise clips share this one handle, so the pause reaches whichever was played
    // last.
    isPaused ? audio.PauseAudio(_audioSource) : audio.UnpauseAudio(_audioSource);
    // A disabled system neither moves nor shows its confetti, and goes on where it was.
    if (_particle)
        _particle->SetEnabled(!isPaused);
}

// The panel lives on the screen's canvas, not under the stage, so it goes with the stage explicitly.
void FindColorContext::OnDestroy()
{
    _rightAnswers.Cancel();
    if (_colorPanel)
        _colorPanel->GetNode().Destroy();
}

FirstFindColorContext::FirstFindColorContext(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                                             engine::IRandom& random, engine::SignalBus& signalBus)
    : FindColorContext(kit, parts, makers, backgrounds, random, signalBus, {"FirstFindColor", 0})
{
}

SecondFindColor::SecondFindColor(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                                 engine::IRandom& random, engine::SignalBus& signalBus)
    : FindColorContext(kit, parts, makers, backgrounds, random, signalBus, {"SecondFindColor", 1})
{
    // SetUpScene passes ShowXMove as the scene's lead, so it must be set before StartState. With a
    // base 16 units wide, 70 units take five mirrored copies, reaching 80.
    ShowTime = kShowTime;
    ShowXMove = kShowXMove;
}

} // namespace mibble::games::colors
