/*
 * Runs the drawing stage, in which taps paint the picture spot by spot until MaxClicks taps have
 * counted. StartState takes the sounds, prepares the hidden picture and plays the intro; only then
 * does the pointer listener pass taps on to PaintAt. The last counted tap goes to HandleFinish,
 * which plays the praise and ends the stage. _enableHandling, _isPause and the click count
 * together decide whether a tap has an effect.
 */
#include "games/words/drawing/DrawMiniGame.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"

namespace mibble::games::words {

DrawMiniGame::DrawMiniGame(minigame::StageKit kit, Parts parts, LearningWordsMiniGameManager& manager,
    services::input::IInputService& input)
    : MiniGame(kit)
    , _parts(parts)
    , _manager(manager)
    , _inputService(input)
    , _sounds(kit.audioService)
    , _painter({&parts.paintItem})
{
}

void DrawMiniGame::OnDestroy()
{
    _enableHandling = false;
    _pointerDown.Cancel();
    _sounds.ReleaseAll();
}

engine::Task<> DrawMiniGame::StartState(std::function<void()> finishAction)
{
    auto data = _manager.CurrentDataRef();
    _clickSound = _sounds.Take(DrawClickSound);
    _finishSound = _sounds.Take(DrawFinishSound);
    _amazing = _sounds.Take(AmazingClipSourceId);
    _parts.paintItem.SetTexture(data->Sprite, data->OutlinedSprite);
    _audioClips = {data->FirstSound, data->SecondSound, data->ThirdSound};
    // Hidden until it pops up with the intro.
    _parts.paintItem.GetNode().SetActive(false);
    co_await MiniGame::StartState(std::move(finishAction));

    RegisterPause(*this);
    // Read directly, since a pause may have begun before this stage was registered for it.
    _isPause = Kit().pauseManager.IsPaused();
    _pointerDown = _inputService.AddPointerDownListener([this](const services::input::InputPointer& pointer) {
        // Taps during the intro are dropped here, not queued, as handling is switched on only
        // after Intro returns.
        if (Kit().pauseManager.IsPaused() || !_enableHandling)
            return;
        Tasks().Start(PaintAt(pointer.Position()));
    });
    Tasks().Start(_parts.mibble.ScratchHead());
    _audioSource = _sounds.Take(LetsClipSourceId);
    _currentClicksCount = 0;
    _parts.paintItem.Init();
    co_await Intro();
    _enableHandling = true;
}

engine::Task<> DrawMiniGame::Intro()
{
    auto& audio = Kit().audioService;
    _audioSource->SetVolume(VoiceVolume);
    co_await audio.PlayAudio(_audioSource, {});
    co_await audio.WaitForAudioFinish(_audioSource, {});
    // The source for the opening phrase is given back before the handle is reused for the word's
    // own clip.
    _sounds.Release(_audioSource);
    _audioSource = _sounds.Take(ClipSourceId, _audioClips.front());
    if (_audioSource)
        _audioSource->SetVolume(VoiceVolume);
    co_await audio.PlayAudio(_audioSource, {});
    co_await audio.WaitForAudioFinish(_audioSource, {});
    _sounds.Release(_audioSource);
    co_await engine::NextFrame();
}

engine::Task<> DrawMiniGame::PaintAt(glm::vec3 position)
{
    // A tap made while the last spot is still being painted is ignored and not counted.
    if (_currentClicksCount >= MaxClicks || _isPause || _parts.paintItem.IsPainting())
        co_return;
    // A tap the painter turns down does not count either, so the child loses nothing by it.
    if (!_painter.Paint(position))
        co_return;
    ++_currentClicksCount;
    if (_parts.spotSparkles) {
        // Turns the hit's share of the picture into a place for the sparkles. With a rectangle
        // from (-200, -150) of size (400, 300), a hit at (0.75, 0.5) lies at (100, 0) from the
        // picture's anchored position. The sum fits only while the sparkles share the picture's
        // parent and anchor.
        if (auto uv = _parts.paintItem.HitAt({position.x, position.y})) {
            auto* item = _parts.paintItem.GetNode().Get<engine::RectTransform>();
            auto* sparkles = _parts.spotSparkles->GetNode().Get<engine::RectTransform>();
            auto area = item->LocalRect();
            sparkles->SetAnchoredPosition(item->AnchoredPosition() + area.min + *uv * area.size);
            _parts.spotSparkles->Play();
        }
    }
    if (_currentClicksCount == MaxClicks) {
        // Both are shut off before the first wait, so no further tap can come in while the finish
        // plays.
        _enableHandling = false;
        _pointerDown.Cancel();
        co_await HandleFinish();
        co_return;
    }
    auto& audio = Kit().audioService;
    // Intro has released its source, so the first counted tap takes a new one, which later taps
    // reuse.
    if (!_audioSource)
        _audioSource = _sounds.Take(ClipSourceId);
    auto index = static_cast<std::size_t>(_currentClicksCount);
    if (_audioSource) {
        // The count has already been raised, so tap 1 plays clip 0, tap 2 clip 1 and tap 3 clip 2.
        // A fourth, if MaxClicks leaves room for it, falls back to the first clip.
        _audioSource->SetClip(index <= _audioClips.size() ? _audioClips[index - 1] : _audioClips.front());
        _audioSource->SetVolume(VoiceVolume);
    }
    co_await audio.PlayAudio(_audioSource, {});
    co_await audio.PlayAudio(_clickSound, {});
}

engine::Task<> DrawMiniGame::HandleFinish()
{
    auto& audio = Kit().audioService;
    _sounds.Release(_audioSource);
    co_await audio.PlayAudio(_amazing, {});
    _parts.partical.Play();
    // Started without waiting, so the brush grows while the sounds play.
    Tasks().Start(_parts.paintItem.IncreaseBrush());
    co_await audio.PlayAudio(_finishSound, {});
    Tasks().Start(_parts.mibble.Smile());
    co_await audio.WaitForAudioFinish(_amazing, {});
    _sounds.Release(_amazing);
    // Only the praise is waited for; the finish sound gets this extra time before its source is
    // released.
    co_await engine::Delay(EndTime);
    _sounds.Release(_finishSound);
    _sounds.Release(_clickSound);
    EndState();
}

void DrawMiniGame::SetPause(bool isPaused)
{
    // PaintAt reads this flag, so a tap that passed the listener just before a pause still paints
    // nothing.
    _isPause = isPaused;
    _parts.partical.SetPaused(isPaused);
    if (_parts.spotSparkles)
        _parts.spotSparkles->SetPaused(isPaused);
    _parts.paintItem.SetPause(isPaused);
    _sounds.SetPause(isPaused);
}

} // namespace mibble::games::words
