#include "games/numbers/lesson/LearnNumberContext.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/model/TransitScreen.h"
#include "minigame/progress/SavedGame.h"

namespace mibble::games::numbers {

LearnNumberContext::LearnNumberContext(minigame::StageKit kit, Services services, Parts parts)
    : MiniGame(kit)
    , _services(services)
    , _drawLetterPart(parts.drawLetterPart)
    , _countNumberPart(parts.countNumberPart)
    , _nextButton(parts.nextButton)
    , _mibble(services.mibbleAnimationView)
{
}

engine::Task<> LearnNumberContext::StartState(std::function<void()> finishAction)
{
    _nextButtonClicked = false;
    _nextClick = _nextButton->OnClick([this] { NextButtonHandler(); });
    RegisterPause(*this);
    StandAside();
    try {
        co_await Prepare();
    } catch (const std::exception& error) {
        // A lesson without its numeral cannot be played; the child must not be left behind the transition.
        engine::Log::Error("The number lesson cannot start: {}", error.what());
        minigame::HideTransitScreen(Kit().transitNavigator);
        Kit().homeScreenProvider.SetPauseButtonStatus(true);
        co_return;
    }
    co_await MiniGame::StartState(std::move(finishAction));
    Tasks().Start(Launch());
}

engine::Task<> LearnNumberContext::Prepare()
{
    auto& level = _services.savingService.GetPackage<minigame::SelectGameLevel>(CurrentSelectGame, {});
    _assetData = co_await _services.assetProvider.GetAsset<content::NumberAssetData>(level.Item.SelectLevel);
    if (!_assetData)
        throw std::runtime_error("the level '" + level.Item.SelectLevel + "' has no content");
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
    _drawLetterPart->GetNode().SetActive(false);
    _services.gameManager.FirstLaunch = false;

    _mibbleScale = mibble.GetNode().LocalScale();
    _mibbleScaleTaken = true;
    co_await ScaleMibble(glm::vec3(0), engine::Ease::InBack);
    mibble.GetNode().SetActive(false);
    _countNumberPart->Launch();
    auto counting = _countNumberPart;
    co_await engine::WaitUntil([counting] { return !counting || counting->IsComplete(); });
    mibble.GetNode().SetActive(true);
    co_await ScaleMibble(_mibbleScale, engine::Ease::OutBack);
    _mibbleScaleTaken = false;
    Tasks().Start(mibble.Dance());

    auto& next = _nextButton->GetNode();
    next.SetActive(true);
    next.SetLocalScale(1);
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
    Tasks().Start(End());
}

engine::Task<> LearnNumberContext::End()
{
    _autoNext.CancelAll();
    _nextButton->GetNode().SetActive(false);
    _drawLetterPart->ForceEnd();
    auto& mibble = _services.mibbleAnimationView;
    mibble.GetNode().SetActive(true);
    co_await _countNumberPart->Table().HideTable();
    co_await engine::Delay(RunDelay);
    mibble.StartRun();
    EndState();
}

engine::Task<> LearnNumberContext::ScaleMibble(glm::vec3 to, engine::Ease ease)
{
    co_await _held.Hold(Kit().tweens.Scale(_services.mibbleAnimationView.GetNode(), to, MibbleScaleTime, ease));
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
    _held.KillAll();
    // Mibble belongs to the scene: leave it whole for the next lesson, whatever moment this one ended at.
    if (auto* mibble = _mibble.Get(); mibble && _mibbleScaleTaken) {
        mibble->GetNode().SetActive(true);
        mibble->GetNode().SetLocalScale(_mibbleScale);
    }
    if (auto* button = _nextButton.Get())
        button->GetNode().Destroy();
}

} // namespace mibble::games::numbers
