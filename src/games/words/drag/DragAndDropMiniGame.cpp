/*
 * Runs the drag stage from its spoken intro to the closing praise. StartState links the picture to
 * its drop place, listens for its arrival, lets it move and plays the intro; the arrival starts
 * Success, which plays the effects and ends the stage. The audio handles are members so that
 * SetPause and OnDestroy can reach whichever clip is in use.
 */
#include "games/words/drag/DragAndDropMiniGame.h"

#include "engine/scene/Node.h"

namespace mibble::games::words {

DragAndDropMiniGame::DragAndDropMiniGame(minigame::StageKit kit, Parts parts, content::SoundRef audioClip)
    : MiniGame(kit)
    , _dropItem(parts.dropItem)
    , _dragItem(parts.dragItem)
    , _partical(parts.partical)
    , _mibble(parts.mibble)
    , _audioClip(std::move(audioClip))
{
    // Nothing moves before the stage has slid in.
    parts.dragItem.SetFrozen(true);
}

engine::Task<> DragAndDropMiniGame::StartState(std::function<void()> finishAction)
{
    co_await MiniGame::StartState(std::move(finishAction));
    RegisterPause(*this);
    if (!_dragItem || !_dropItem)
        co_return;
    // DragItem ignores a release until it has a drop position, so this comes before the picture is
    // unfrozen.
    _dragItem->SetDropPosition(_dropItem->Position());
    _enterTrigger = _dragItem->OnEnterTrigger().AddListener([this] { Tasks().Start(Success()); });
    // Takes the last known pause state instead of plain false, so a stage that is already paused
    // keeps the picture still.
    _dragItem->SetFrozen(_isPause);
    _started = true;
    // The picture can already be dragged while the intro speaks, so Success may start before Intro
    // is done.
    co_await Intro();
}

engine::Task<> DragAndDropMiniGame::PlayToEnd(services::audio::SourceHandle source)
{
    co_await PlayAudio(source);
    co_await Kit().audioService.WaitForAudioFinish(source, {});
}

engine::Task<> DragAndDropMiniGame::Intro()
{
    auto& audio = Kit().audioService;
    _introAudioSource = audio.GetSource(LastStepClipSourceId);
    co_await PlayToEnd(_introAudioSource);
    audio.ReleaseSource(_introAudioSource);
    _introAudioSource = audio.GetSource(ClipSourceId);
    if (auto* source = _introAudioSource.Get())
        source->SetClip(_audioClip);
    co_await PlayToEnd(_introAudioSource);
    audio.ReleaseSource(_introAudioSource);
}

engine::Task<> DragAndDropMiniGame::MibbleAnimation()
{
    if (!_mibble)
        co_return;
    co_await _mibble->Dance();
    // Checked again because the view may have been destroyed while the dance was awaited.
    if (_mibble)
        co_await _mibble->Smile();
}

engine::Task<> DragAndDropMiniGame::Success()
{
    // Runs as a task of its own, so the dance goes on alongside the sounds and does not hold up
    // the end of the stage.
    Tasks().Start(MibbleAnimation());
    // One arrival is enough; without the subscription a later one cannot start Success again.
    _enterTrigger.Cancel();
    auto& audio = Kit().audioService;
    _audioSource = audio.GetSource(PartInstallSound);
    if (_partical)
        _partical->Play();
    co_await PlayToEnd(_audioSource);
    audio.ReleaseSource(_triggerSource);
    audio.ReleaseSource(_audioSource);
    _audioSource = audio.GetSource(FinishLevelAudio);
    co_await PlayAudio(_audioSource);
    _triggerSource = audio.GetSource(ExcellentClipSourceId);
    co_await PlayAudio(_triggerSource);
    co_await audio.WaitForAudioFinish(_audioSource, {});
    co_await audio.WaitForAudioFinish(_triggerSource, {});
    ReleaseSource();
    EndState();
}

void DragAndDropMiniGame::SetPause(bool isPaused)
{
    _isPause = isPaused;
    if (_dragItem)
        _dragItem->SetFrozen(isPaused);
    for (auto& source : {_introAudioSource, _triggerSource, _audioSource})
        SetPauseStatus(source, isPaused);
    if (_partical)
        _partical->SetEnabled(!isPaused);
}

void DragAndDropMiniGame::ReleaseSource()
{
    auto& audio = Kit().audioService;
    for (auto& source : {_introAudioSource, _triggerSource, _audioSource})
        audio.ReleaseSource(source);
}

void DragAndDropMiniGame::OnDestroy()
{
    // Success releases the sources itself before it calls EndState, so this serves a stage torn
    // down early.
    if (!Ending())
        ReleaseSource();
}

} // namespace mibble::games::words
