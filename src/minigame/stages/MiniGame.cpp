/*
 * Carries a stage from its entrance to its destruction in coroutines started on the stage's own
 * tasks. StartState plays the entrance and then enables the pause button; EndState starts the
 * exit, which ends by calling the stored finish action. DestroyContext is a separate step that
 * plays one more move and then destroys the node. Subclasses change the look by overriding the
 * three animations, while the order of the steps stays here.
 */
#include "minigame/stages/MiniGame.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/model/TransitScreen.h"

namespace mibble::minigame {

MiniGame::MiniGame(StageKit kit)
    : _kit(kit)
{
}

engine::Task<> MiniGame::StartState(std::function<void()> finishAction)
{
    co_await StartAnimation();
    _kit.homeScreenProvider.SetPauseButtonStatus(true);
    _finishAction = std::move(finishAction);
    HideTransitScreen(_kit.transitNavigator);
}

void MiniGame::StandAside()
{
    // StartAnimation calls this again after a subclass may have done so. From x 0 the stage stands
    // at 25; without this check a second call would take 25 as the resting place and move it to
    // 50.
    if (_place)
        return;
    _place = GetNode().WorldPosition();
    GetNode().SetWorldPosition(*_place + glm::vec3(ShowXMove, 0, 0));
}

engine::Task<> MiniGame::StartAnimation()
{
    StandAside();
    co_await _kit.tweens.Move(GetNode(), *_place, ShowTime, engine::Ease::OutCubic);
}

void MiniGame::EndState()
{
    if (_endState)
        return;
    _endState = true;
    _pause.End();
    Tasks().Start(End());
}

engine::Task<> MiniGame::End()
{
    auto& pause = _kit.pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    _kit.homeScreenProvider.SetPauseButtonStatus(false);
    co_await FinishAnimation();
    // The member is emptied before the call, so the action runs at most once even if it leads back
    // into this stage.
    if (auto finish = std::exchange(_finishAction, {}))
        finish();
}

engine::Task<> MiniGame::FinishAnimation()
{
    co_await _kit.tweens.MoveX(GetNode(), GetNode().WorldPosition().x - HideXMove, HideTime, engine::Ease::InCubic);
}

void MiniGame::DestroyContext()
{
    // A second request would otherwise start a second removal on the same node.
    if (_removing || GetNode().Destroying())
        return;
    _removing = true;
    Tasks().Start(Removal());
}

engine::Task<> MiniGame::Removal()
{
    co_await RemovalAnimation();
    GetNode().Destroy();
}

engine::Task<> MiniGame::RemovalAnimation()
{
    // Relative to where the exit left the node: a stage that rested at x 0 has gone to -45 and now
    // moves to -70 with the default ShowXMove.
    co_await _kit.tweens.MoveX(GetNode(), GetNode().WorldPosition().x - ShowXMove, ShowTime, engine::Ease::OutCubic);
}

void MiniGame::CannotStart(const std::string& reason)
{
    engine::Log::Error("{}", reason);
    HideTransitScreen(_kit.transitNavigator);
    _kit.homeScreenProvider.SetPauseButtonStatus(true);
}

void MiniGame::RegisterPause(services::pause::IPauseHandler& handler) { _pause = PauseRegistration(_kit.pauseManager, handler); }

engine::Task<> MiniGame::PlayAudio(services::audio::SourceHandle source, services::audio::AdditionalCondition additionalCondition)
{
    co_await _kit.audioService.PlayAudio(source, std::move(additionalCondition));
}

void MiniGame::SetPauseStatus(services::audio::SourceHandle source, bool pauseStatus)
{
    if (pauseStatus)
        _kit.audioService.PauseAudio(source);
    else
        _kit.audioService.UnpauseAudio(source);
}

} // namespace mibble::minigame
