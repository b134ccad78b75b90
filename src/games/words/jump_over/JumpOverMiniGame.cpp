/*
 * Runs the jumping stage as a set of tasks started by StartState and by taps. An accepted tap
 * raises the count and starts JumpOnce, which speaks the word, scrolls the way under a standing
 * jumper and hands the breathing to the next picture. _isPointerDown stays set for the whole jump,
 * which keeps jumps from overlapping and makes Update look for touched stars. The introduction
 * runs beside all this and is faded out by the first tap if it is still speaking.
 */
#include "games/words/jump_over/JumpOverMiniGame.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "games/words/stages/WordStageParts.h"
#include "ui/backdrop/Backdrop.h"

#include <algorithm>
#include <cmath>

namespace mibble::games::words {

namespace {
// The backdrop is laid in world units of a hundred canvas units.
constexpr float kCanvasUnitsPerWorldUnit = 100;
} // namespace

JumpOverMiniGame::JumpOverMiniGame(minigame::StageKit kit, Parts parts, Services services)
    : MiniGame(kit)
    , _parts(std::move(parts))
    , _services(services)
    , _sounds(kit.audioService)
{
}

void JumpOverMiniGame::OnEnable()
{
    _isFocus = true;
    _focus = _services.lifecycle.OnFocusChanged([this](bool hasFocus) { _isFocus = hasFocus; });
    RegisterPause(*this);
    // The stage may be enabled while a pause is already on, so the state is read as well as
    // listened for.
    _isPaused = Kit().pauseManager.IsPaused();
}

void JumpOverMiniGame::OnDisable()
{
    _focus.Cancel();
    _pointerDown.Cancel();
}

void JumpOverMiniGame::OnDestroy()
{
    _destroyed = true;
    _pointerDown.Cancel();
    // Only the finish releases them otherwise.
    _sounds.ReleaseAll();
}

engine::Task<> JumpOverMiniGame::StartState(std::function<void()> finishAction)
{
    auto data = _services.manager.CurrentDataRef();
    for (auto* view : _parts.contentViews)
        view->SetSprite(data->Sprite);
    _audioClips = {data->FirstSound, data->SecondSound, data->ThirdSound};
    co_await MiniGame::StartState(std::move(finishAction));
    _audioVolume = StartVolume;
    // Started without waiting, so the child can jump before the voice has finished.
    Tasks().Start(Intro());
    if (Destroyed())
        co_return;
    co_await _parts.jumper.WaveHand();
    // Taps made while Mibble is still waving are not heard, because the listener comes after the
    // wave.
    _pointerDown = _services.inputService.AddPointerDownListener([this](const auto& pointer) { HandleDownPointer(pointer); });
    if (!_parts.contentViews.empty())
        _parts.contentViews.front()->StartAnimation();
}

engine::Task<> JumpOverMiniGame::Intro()
{
    co_await PlaySoundWithId(LetsLearnNewWordAudio, nullptr);
    co_await PlaySoundWithId(ClickOnSource, nullptr);
    co_await PlaySoundWithId(AnimalSource, _audioClips.front());
    // A child who has already jumped needs no invitation to jump.
    if (_count > 0)
        co_return;
    co_await PlaySoundWithId(ToJumpSource, nullptr);
    // Set once the last line has ended, whatever the name suggests: from then on SetAudioFade has
    // nothing to fade.
    _startAudioPlaying = true;
}

engine::Task<> JumpOverMiniGame::PlaySoundWithId(std::string id, content::SoundRef clip)
{
    if (Destroyed())
        co_return;
    // The fade can leave the volume just below zero, hence the clamp. A line of the introduction
    // that starts after the fade is played silent.
    _audioSource = _sounds.Take(id, std::move(clip), std::max(0.f, _audioVolume));
    auto& audio = Kit().audioService;
    co_await audio.PlayAudio(_audioSource, {});
    co_await audio.WaitForAudioFinish(_audioSource, [this] { return !Destroyed(); });
    _sounds.Release(_audioSource);
}

engine::Task<> JumpOverMiniGame::SetAudioFade()
{
    // The fade runs at most once a stage, however many taps start it.
    if (_audioFade || _startAudioPlaying)
        co_return;
    _audioFade = true;
    _audioVolume = StartVolume;
    // Seven steps of 35 ms, about a quarter of a second: 1, 0.85, 0.70 and so on to 0.10, then
    // -0.05, clamped to 0. Each factor multiplies the source's present volume, so the sound drops
    // faster than the factor itself: 0.85, then 0.85 x 0.70 = 0.595.
    while (_audioVolume > 0) {
        _audioVolume -= VolumeSubtrahend;
        co_await engine::Delay(VolumeDelay);
        if (_audioSource)
            _audioSource->SetVolume(_audioSource->Volume() * std::max(0.f, _audioVolume));
    }
}

void JumpOverMiniGame::HandleDownPointer(const services::input::InputPointer& pointer)
{
    // The home button and anything else on a canvas that takes touches keep theirs.
    if (_services.eventSystem.Raycast({pointer.Position().x, pointer.Position().y}))
        return;
    if (_services.eventSystem.Focused() || _isPointerDown || _isPaused || _count >= JumpCount || !_isFocus)
        return;
    if (!_tutorFinished) {
        _tutorFinished = true;
        FinishedTutorial.Invoke();
    }
    _isPointerDown = true;
    // Raised before JumpOnce starts, which takes the count as the number of the jump under way: 1
    // for the first.
    ++_count;
    Tasks().Start(SetAudioFade());
    Tasks().Start(JumpOnce());
}

engine::Task<> JumpOverMiniGame::JumpOnce()
{
    auto& pause = Kit().pauseManager;
    auto& audio = Kit().audioService;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    _parts.jumper.Jump();
    co_await engine::Delay(JumpDelay);
    // Jumps 1 to 3 speak clips 0 to 2; jump 4 has no clip of its own and repeats the first.
    auto clip = static_cast<std::size_t>(_count) <= _audioClips.size() ? _audioClips[_count - 1] : _audioClips.front();
    _animalSource = _sounds.Take(AnimalSource, clip);
    co_await audio.PlayAudio(_animalSource, {});
    _jumpSource = _sounds.Take(StartJumpAudio);
    co_await audio.PlayAudio(_jumpSource, {});
    // Asked again because a pause may have begun during the delay or the sounds. SetPause holds a
    // tween that exists, so one created during a pause would run on.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });

    _parts.jumper.Leap(_parts.leapHeight, MoveTime);
    _moveAnimation = Kit().tweens.Value(_scrolled, _scrolled + _parts.spacing, MoveTime, [this](float offset) { Scroll(offset); },
        engine::Ease::InOutSine, this);
    co_await _moveAnimation;
    // The jump lasts as long as the longer of the scroll and the spoken word.
    co_await audio.WaitForAudioFinish(_animalSource, {});
    if (auto move = std::exchange(_moveAnimation, nullptr))
        move->Kill();
    _sounds.Release(_animalSource);
    _sounds.Release(_jumpSource);

    // After jump 1, picture 0 stops and picture 1 starts; after jump 4, picture 3 stops and the
    // finish follows.
    _parts.contentViews[static_cast<std::size_t>(_count - 1) % _parts.contentViews.size()]->StopAnimation();
    // Opens the stage to the next tap. After the last jump the count in HandleDownPointer still
    // turns taps away.
    _isPointerDown = false;
    if (_count == JumpCount)
        co_await FinishJumpState();
    else
        _parts.contentViews[static_cast<std::size_t>(_count) % _parts.contentViews.size()]->StartAnimation();
}

engine::Task<> JumpOverMiniGame::FinishJumpState()
{
    if (!_finishAudio)
        _finishAudio = _sounds.Take(FinishLevelAudio);
    // Not awaited: the tune, the confetti and the dance go on together, and EndTime alone sets how
    // long the finish lasts.
    Tasks().Start(Kit().audioService.PlayAudio(_finishAudio, {}));
    if (_parts.confetti)
        _parts.confetti->Play();
    Tasks().Start(_parts.jumper.Dance());
    co_await engine::Delay(EndTime);
    _sounds.ReleaseAll();
    EndState();
}

void JumpOverMiniGame::Scroll(float offset)
{
    // Kept as the start of the next jump's tween, so the jumps add up.
    _scrolled = offset;
    auto position = _parts.way.AnchoredPosition();
    // The way moves left as the offset grows. One spacing of 440 canvas units moves the backdrop
    // by 4.4 world units.
    _parts.way.SetAnchoredPosition({-offset, position.y});
    if (_parts.background)
        _parts.background->Scroll(offset / kCanvasUnitsPerWorldUnit);
}

void JumpOverMiniGame::Update(double)
{
    if (_isPointerDown)
        TouchStars();
}

void JumpOverMiniGame::TouchStars()
{
    auto* jumper = _parts.jumper.GetNode().Get<engine::RectTransform>();
    if (!jumper)
        return;
    // Mibble's middle, from his feet.
    glm::vec2 centre = jumper->AnchoredPosition() + glm::vec2(0, _parts.jumperSize.y / 2);
    glm::vec2 reach = _parts.jumperSize / 2.0f;
    for (auto* star : _parts.stars) {
        if (star->Moved())
            continue;
        auto* rect = star->GetNode().Get<engine::RectTransform>();
        // Stars are placed within the way, so its position is added to compare them with the
        // jumper, who stands outside it.
        glm::vec2 at = rect->AnchoredPosition() + _parts.way.AnchoredPosition();
        // The half sizes are 75 and 100 with the template's numbers. The first star, at (-270,
        // 60), comes within reach once the way has scrolled more than 35 units and Mibble's feet
        // are more than 130 above the ground.
        if (std::abs(at.x - centre.x) < reach.x && std::abs(at.y - centre.y) < reach.y)
            star->Move();
    }
}

void JumpOverMiniGame::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    _sounds.SetPause(isPaused);
    if (_parts.confetti)
        _parts.confetti->SetPaused(isPaused);
    HoldTweens({&_moveAnimation}, isPaused);
}

} // namespace mibble::games::words
