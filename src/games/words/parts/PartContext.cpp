/*
 * Runs a stage in which a picture is shaken, split into pieces and put together again by dragging.
 * StartState prepares the pieces and starts AnimateFullImage, which attaches the pointer listeners
 * and at its end sets _enableHandling. A press picks a piece, moves pull it along and a release
 * calls its SetPosition. The callback given to each piece leads to HalfBack, which counts the
 * returns and, at the last one, plays the ending and ends the state. Voice lines go through a
 * queue so that they do not overlap.
 */
#include "games/words/parts/PartContext.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"


namespace mibble::games::words {

namespace {
// A small finger need not land on the half itself.
constexpr float kTouchMargin = 0.15f;
// Moves come once a frame: the half closes a quarter of the gap each one.
constexpr float kFollow = 0.25f;
} // namespace

PartContext::PartContext(minigame::StageKit kit, Parts parts, Word word, services::input::IInputService& inputService)
    : MiniGame(kit)
    , _fullImage(parts.fullImage)
    , _fullLevelImage(parts.fullLevelImage)
    , _backAnimalImage(parts.backAnimalImage)
    , _finishParticles(parts.finishParticles)
    , _word(std::move(word))
    , _inputService(inputService)
{
    for (auto* part : parts.parts)
        _parts.emplace_back(part);
}

void PartContext::InitAssets()
{
    if (_fullLevelImage)
        _fullLevelImage->SetSprite(_word.sprite);
    // A piece with no half listed for it shows the whole picture: with two pieces and one half,
    // the second piece gets _word.sprite.
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (auto* part = _parts[i].Get())
            part->Init([this] { Finish(); }, i < _word.halves.size() ? _word.halves[i] : _word.sprite, _fullImage.Get(), true);
    auto& audio = Kit().audioService;
    _animalAudio = audio.GetSource(Source);
    if (auto* source = _animalAudio.Get())
        source->SetClip(_word.firstSound);
    _partSetSound = audio.GetSource(PartSetSound);
}

engine::Task<> PartContext::StartState(std::function<void()> finishAction)
{
    // The pieces and sounds are prepared before the base state is awaited, so they are ready
    // however long that takes.
    InitAssets();
    co_await MiniGame::StartState(std::move(finishAction));
    RegisterPause(*this);
    Tasks().Start(AnimateFullImage());
}

// Each step is awaited in turn, so the pieces part only after the picture has stopped shaking and
// is back at full scale.
engine::Task<> PartContext::AnimateFullImage()
{
    co_await ScaleAnimation(0.8f, 0.2);
    co_await engine::Delay(0.5);
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    co_await Shake();
    co_await ScaleAnimation(1, 0.1);
    _piecesBackAudio = Kit().audioService.GetSource(PiecesBack);
    PlayQueued(_piecesBackAudio);
    if (_fullLevelImage)
        _fullLevelImage->SetTint(_backAnimalImage);
    for (auto& part : _parts)
        if (part && _fullImage) {
            part->SetPlace(_fullImage->WorldPosition(), Separation);
            part->SeparationAnimation();
        }
    // The listeners are attached before the wait below, but the handlers ignore the pointer until
    // _enableHandling is set.
    StartListener();
    // Without its clip the line takes no time, and dragging may start at once.
    auto* line = _piecesBackAudio.Get();
    double length = line && line->Clip() ? line->Clip()->Length() : 0;
    // Dragging opens after only a share of the line: a clip of 3 seconds with a Divider of 2 would
    // hold it back for 1.5.
    co_await engine::Delay(length / Divider);
    _enableHandling = true;
}

engine::Task<> PartContext::ScaleAnimation(float scale, double time)
{
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // Checked after the wait, since the picture may have gone during a long pause.
    if (!_fullImage)
        co_return;
    // Kept in a member while it runs, so that SetPause can hold it and OnDestroy can kill it.
    _scaleTween = Kit().tweens.Scale(*_fullImage, scale, time);
    co_await _scaleTween;
    _scaleTween.reset();
}

engine::Task<> PartContext::RotateAnimation(float z, double time)
{
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (!_fullImage)
        co_return;
    _rotateTween = Kit().tweens.Rotate(*_fullImage, {0, 0, z}, time);
    co_await _rotateTween;
    _rotateTween.reset();
}

engine::Task<> PartContext::Shake()
{
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    auto& audio = Kit().audioService;
    _shakerAudio = audio.GetSource(Shaker);
    // The sound loops for as long as the shaking lasts, so the await below covers only its start.
    if (auto* shaker = _shakerAudio.Get())
        shaker->SetLooping(engine::Looping::Forever);
    co_await PlayAudio(_shakerAudio);
    for (int i = 0; i < 3; ++i) {
        // The swings get quicker, at 0.2, 0.15 and 0.1 seconds each way. With the last turn back
        // to 0 the shake takes about one second.
        double time = 0.2 - 0.05 * i;
        co_await RotateAnimation(30, time);
        co_await RotateAnimation(-30, time);
    }
    co_await RotateAnimation(0, 0.1);
    // Looping is switched off before the source goes back, so that its next user does not inherit
    // an endless sound. ReleaseSounds does the same for a shake that was cut short.
    if (auto* shaker = _shakerAudio.Get())
        shaker->SetLooping(engine::Looping::Once);
    audio.ReleaseSource(_shakerAudio);
}

void PartContext::StartListener()
{
    _down = _inputService.AddPointerDownListener([this](const services::input::InputPointer& p) { HandlePointerDownListener(p); });
    _up = _inputService.AddPointerUpListener([this](const services::input::InputPointer& p) { HandlePointerUpListener(p); });
    _move = _inputService.AddPointerMoveListener([this](const services::input::InputPointer& p) { HandleOnDragListener(p); });
}

glm::vec2 PartContext::LocalPoint(const engine::Node& half, glm::vec2 screenPixels) const
{
    auto* canvas = GetNode().GetInParent<engine::Canvas>();
    auto* parent = half.Parent();
    // A half's local position is measured in its parent's space, so the point is converted to that
    // space and not to the half's own. Without a canvas or a parent the screen pixels come back
    // unchanged.
    return canvas && parent ? canvas->ScreenToLocal(*parent, screenPixels) : screenPixels;
}

minigame::ContentPart* PartContext::GetPart(glm::vec2 screenPixels)
{
    auto* canvas = GetNode().GetInParent<engine::Canvas>();
    if (!canvas)
        return nullptr;
    for (auto& part : _parts) {
        // A piece already in place is skipped, so it cannot be pulled out again. Where pieces
        // overlap, the first in the list wins.
        if (!part || part->IsPartOnPlace())
            continue;
        auto* picture = part->GetNode().GetInChildren<engine::SpriteRenderer>();
        auto rect = picture ? picture->LocalRect() : std::nullopt;
        if (!rect)
            continue;
        auto local = canvas->ScreenToLocal(picture->GetNode(), screenPixels);
        // The margin is added on both sides: a half 200 units wide can be caught up to 30 units
        // beyond either edge.
        auto margin = (rect->second - rect->first) * kTouchMargin;
        if (glm::all(glm::greaterThanEqual(local, rect->first - margin)) && glm::all(glm::lessThanEqual(local, rect->second + margin)))
            return part.Get();
    }
    return nullptr;
}

void PartContext::HandlePointerDownListener(const services::input::InputPointer& pointer)
{
    // _isSelectPart stays set until HalfBack clears it, so no second piece can be picked before
    // then.
    if (_isSelectPart || !_enableHandling || Kit().pauseManager.IsPaused())
        return;
    glm::vec2 at(pointer.Position());
    _clickedContentPart = GetPart(at);
    auto* half = _clickedContentPart.Get();
    if (!half)
        return;
    glm::vec2 position(half->GetNode().LocalPosition());
    // Keeps the grabbed point under the finger: a half at (100, 50) touched at (120, 40) gets the
    // offset (-20, 10). Without it the half's origin would be drawn to the finger.
    _partOffset = position - LocalPoint(half->GetNode(), at);
    _isSelectPart = true;
    half->PartSelect();
}

void PartContext::HandleOnDragListener(const services::input::InputPointer& pointer)
{
    auto* half = _clickedContentPart.Get();
    if (!half || Kit().pauseManager.IsPaused() || !_enableHandling || half->IsPartOnPlace())
        return;
    auto& node = half->GetNode();
    auto target = LocalPoint(node, glm::vec2(pointer.Position())) + _partOffset;
    auto position = node.LocalPosition();
    // A gap of 80 shrinks to 60 and then 45 on successive moves. z is carried over, so dragging
    // does not change the half's depth.
    node.SetLocalPosition(glm::vec3(glm::vec2(position) + (target - glm::vec2(position)) * kFollow, position.z));
}

void PartContext::HandlePointerUpListener(const services::input::InputPointer&)
{
    auto* half = _clickedContentPart.Get();
    if (Kit().pauseManager.IsPaused() || !half || !_enableHandling || half->IsPartOnPlace())
        return;
    // The choice is not cleared here; HalfBack does that once the piece has reported its return.
    half->SetPosition();
}

void PartContext::Finish() { Tasks().Start(HalfBack()); }

engine::Task<> PartContext::HalfBack()
{
    auto& audio = Kit().audioService;
    // The count still excludes this piece. The first return plays the clip set in InitAssets;
    // later ones play the second sound, on a new source because PlayQueue releases each source
    // after playing it.
    if (_partsOnPlaceCount > 0) {
        _animalAudio = audio.GetSource(Source);
        if (auto* source = _animalAudio.Get())
            source->SetClip(_word.secondSound);
    }
    PlayQueued(_animalAudio);
    Tasks().Start(PlayAudio(_partSetSound));
    // Raised before the punch is awaited, so a return reported meanwhile sees the new count.
    ++_partsOnPlaceCount;
    if (_fullImage) {
        auto punch = Kit().tweens.PunchScale(*_fullImage, {0.15f, 0.15f, 0}, 0.5, 1, 1);
        co_await punch;
    }
    // Cleared only after the punch, so no new piece can be picked while the picture is still
    // moving.
    _isSelectPart = false;
    _clickedContentPart.Reset();
    // With two pieces, the first return stops here at 1 < 2 and the second goes on to the ending.
    if (_partsOnPlaceCount < static_cast<int>(_parts.size()))
        co_return;
    _finishSoundMoveOn = audio.GetSource(MoveOn);
    Tasks().Start(PlayAudio(_finishSoundMoveOn));
    if (_finishParticles)
        _finishParticles->Play();
    _finishSound = audio.GetSource(DrawFinishSound);
    // Only this sound holds the ending back; the move-on sound runs in a task of its own beside
    // it.
    co_await PlayAudio(_finishSound);
    co_await audio.WaitForAudioFinish(_finishSound, {});
    // The sources are released before EndState, because OnDestroy skips the release once the stage
    // is ending.
    ReleaseSounds();
    EndState();
}

void PartContext::PlayQueued(services::audio::SourceHandle source)
{
    // While the queue is playing, the running task picks the new source up; a second task would
    // make lines overlap.
    _audioSources.push_back(source);
    if (_isQueuePlauing)
        return;
    _isQueuePlauing = true;
    Tasks().Start(PlayQueue());
}

engine::Task<> PartContext::PlayQueue()
{
    auto& audio = Kit().audioService;
    while (!_audioSources.empty()) {
        _currentInQueue = _audioSources.front();
        _audioSources.pop_front();
        co_await PlayAudio(_currentInQueue);
        co_await audio.WaitForAudioFinish(_currentInQueue, {});
        audio.ReleaseSource(_currentInQueue);
    }
    // Nothing is awaited between finding the queue empty and this line, so a line queued later
    // starts a new task and is not left waiting.
    _isQueuePlauing = false;
}

void PartContext::SetPause(bool isPaused)
{
    // Of the queued lines only the current one is held, since those behind it have not started.
    for (auto& source : {_shakerAudio, _partSetSound, _currentInQueue})
        SetPauseStatus(source, isPaused);
    // Either tween is null between the steps of the opening animation.
    for (auto* tween : {&_scaleTween, &_rotateTween})
        if (*tween)
            isPaused ? (*tween)->Pause() : (*tween)->Play();
    if (_finishParticles)
        _finishParticles->SetEnabled(!isPaused);
}

// Some of these handles may have been released already, such as the shaker's after Shake, so
// ReleaseSource has to accept them again.
void PartContext::ReleaseSounds()
{
    auto& audio = Kit().audioService;
    if (auto* shaker = _shakerAudio.Get())
        shaker->SetLooping(engine::Looping::Once);
    for (auto& source : {_finishSoundMoveOn, _finishSound, _animalAudio, _shakerAudio, _piecesBackAudio, _partSetSound, _currentInQueue})
        audio.ReleaseSource(source);
    for (auto& queued : _audioSources)
        audio.ReleaseSource(queued);
    _audioSources.clear();
}

void PartContext::OnDestroy()
{
    for (auto* tween : {&_scaleTween, &_rotateTween})
        if (*tween)
            (*tween)->Kill();
    // On a normal ending HalfBack has already released the sounds; this covers a stage that is
    // closed early.
    if (!Ending())
        ReleaseSounds();
    // The listeners capture this, so they must not outlive the stage.
    _down.Cancel();
    _move.Cancel();
    _up.Cancel();
}

} // namespace mibble::games::words
