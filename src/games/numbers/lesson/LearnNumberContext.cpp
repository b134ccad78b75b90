/*
 * Runs one number lesson as a chain of tasks: StartState prepares both parts and slides the stage
 * in, Launch leads through tracing and counting, and End clears up and closes the stage. The
 * button and the timer meet in NextButtonHandler, which lets a single End begin. The tasks and
 * tweens are held by the lesson, so that OnDestroy can stop it at any moment.
 */
#include "games/numbers/lesson/LearnNumberContext.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/progress/SavedGame.h"

#include <stdexcept>

namespace mibble::games::numbers {

LearnNumberContext::LearnNumberContext(minigame::StageKit kit, Services services, Parts parts)
    : MiniGame(kit)
    , _services(services)
    , _drawLetterPart(parts.drawLetterPart)
    , _countNumberPart(parts.countNumberPart)
    , _nextButton(parts.nextButton)
{
}

engine::Task<> LearnNumberContext::StartState(std::function<void()> finishAction)
{
    _nextButtonClicked = false;
    _nextClick = _nextButton->OnClick([this] { NextButtonHandler(); });
    RegisterPause(*this);
    StandAside();
    try {
        // Both parts are set up before the stage slides in. On a failure the slide and the
        // lesson's tasks are not started.
        co_await Prepare();
    } catch (const std::exception& error) {
        CannotStart(std::string("The number lesson cannot start: ") + error.what());
        co_return;
    }
    co_await MiniGame::StartState(std::move(finishAction));
    // Started, not awaited: StartState is over once the stage is in, while the lesson goes on in
    // the scope that OnDestroy cancels.
    Tasks().Start(Launch());
}

engine::Task<> LearnNumberContext::Prepare()
{
    auto& level = _services.savingService.GetPackage<minigame::SelectGameLevel>(minigame::kCurrentSelectGame, {});
    _assetData = co_await _services.assetProvider.GetAsset<content::NumberAssetData>(level.Item.SelectLevel);
    if (!_assetData)
        throw std::runtime_error("the level '" + level.Item.SelectLevel + "' has no content");
    // FirstLaunch is read here and cleared in Launch after the tracing, so the next lesson in the
    // scene gets false.
    co_await _drawLetterPart->Setup({_services.inputService, _services.camera, Kit().audioService, &_services.mibbleAnimationView,
        tracing::DrawLetterTemplate::FromJson(_assetData->DrawTemplate), _assetData->NumberPronunciation,
        tracing::DrawAudioType::Numbers, _services.gameManager.FirstLaunch});
    _countNumberPart->Setup(_assetData->Number, _assetData->NumberPronunciation);
}

engine::Task<> LearnNumberContext::Launch()
{
    _nextButton->GetNode().SetActive(false);
    auto& mibble = _services.mibbleAnimationView;
    mibble.EndRun();
    co_await engine::Delay(TracingDelay);
    _drawLetterPart->Launch();
    auto tracing = _drawLetterPart;
    co_await engine::WaitUntil([tracing] { return !tracing || tracing->IsComplete(); });
    // Only hidden, not destroyed, because End still calls ForceEnd on it.
    _drawLetterPart->GetNode().SetActive(false);
    _services.gameManager.FirstLaunch = false;

    co_await _stepAside.Leave();
    _countNumberPart->Launch();
    auto counting = _countNumberPart;
    co_await engine::WaitUntil([counting] { return !counting || counting->IsComplete(); });
    co_await _stepAside.Return();
    Tasks().Start(mibble.Dance());

    auto& next = _nextButton->GetNode();
    next.SetActive(true);
    next.SetLocalScale(1);
    // Swells from 1 to 1.08 and back, 0.6 seconds each way, without end; the hold lets SetPause
    // stop it and OnDestroy kill it.
    _held.Hold(Kit().tweens.Scale(next, NextPulse, NextPulseTime, engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo));
    _autoNext.Start(AutoNext());
}

engine::Task<> LearnNumberContext::AutoNext()
{
    co_await engine::Delay(AutoNextTime);
    NextButtonHandler();
}

void LearnNumberContext::NextButtonHandler()
{
    if (_nextButtonClicked || !_nextButton || !_nextButton->GetNode().ActiveInHierarchy())
        return;
    _nextButtonClicked = true;
    // End must not run in _autoNext: it cancels that scope first and would cancel itself when the
    // timer made the press.
    Tasks().Start(End());
}

engine::Task<> LearnNumberContext::End()
{
    _autoNext.CancelAll();
    _nextButton->GetNode().SetActive(false);
    _drawLetterPart->ForceEnd();
    co_await _countNumberPart->Table().HideTable();
    co_await engine::Delay(RunDelay);
    _services.mibbleAnimationView.StartRun();
    EndState();
}

void LearnNumberContext::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    _held.SetPause(isPaused);
    if (_drawLetterPart)
        _drawLetterPart->SetPause(isPaused);
    if (_countNumberPart)
        _countNumberPart->SetPause(isPaused);
}

void LearnNumberContext::OnDestroy()
{
    _nextClick.Cancel();
    _autoNext.CancelAll();
    // Mibble belongs to the scene: whatever moment the lesson ended at, nothing of it goes on and Mibble is whole.
    Tasks().CancelAll();
    // Tasks go first, then tweens, then Mibble is restored; in another order something still
    // running could change Mibble again afterwards.
    _held.KillAll();
    _stepAside.StandWhole();
    // The button lives on the canvas, outside the stage's node, so it does not go with the stage
    // by itself. The canvas may already have taken it.
    if (auto* button = _nextButton.Get())
        button->GetNode().Destroy();
}

} // namespace mibble::games::numbers
