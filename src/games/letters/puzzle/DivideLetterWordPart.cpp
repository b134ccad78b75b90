/*
 * Plays the picture puzzle. Setup provides sprites and sounds, and Launch starts Introduction,
 * which shakes the picture, parts the halves and at last lets touches in. Pointer events pick up,
 * aim and release a half, Update moves it, and its arrival starts Landing, which counts it. The
 * last arrival plays the ending, gives the sounds back and sets _isComplete, which the lesson
 * polls. Setup must come before Launch, since the halves get their pictures and landing callback
 * there. A pause reaches the running tasks through _isPaused, the stored tweens and the sound
 * handles.
 */
#include "games/letters/puzzle/DivideLetterWordPart.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::games::letters {

DivideLetterWordPart::DivideLetterWordPart(DivideLetterWordParts parts, DivideLetterWordServices services)
    : _fullImage(parts.fullImage)
    , _fullAnimalImage(parts.fullAnimalImage)
    , _backAnimalImage(parts.backAnimalImage)
    , _particles(parts.particles)
    , _grabMargin(parts.grabMargin)
    , _services(services)
{
    // Both lists grow together, so one index means the same half in _parts and _sides; Setup
    // relies on that.
    for (auto [part, side] : parts.parts) {
        _parts.emplace_back(part);
        _sides.push_back(side);
    }
}

DivideLetterWordPart::~DivideLetterWordPart() { ReleaseAll(); }

engine::SpriteRef DivideLetterWordPart::Half(const engine::SpriteRef& picture, minigame::Part side)
{
    if (!picture)
        return nullptr;
    // Cut at the middle, with the pivot on the cut, so both halves at the picture's centre make it whole.
    auto half = std::make_shared<engine::Sprite>(*picture);
    // A picture 400 wide starting at x 0 gives a left half with x 0, width 200 and pivot x 1, and
    // a right half with x 200, width 200 and pivot x 0.
    half->rect.z = picture->rect.z / 2;
    if (side == minigame::Part::Right)
        half->rect.x += half->rect.z;
    half->pivot = {side == minigame::Part::Left ? 1.0f : 0.0f, picture->pivot.y};
    return half;
}

services::audio::SourceHandle DivideLetterWordPart::Hold(const std::string& id)
{
    auto source = _services.audio.GetSource(id);
    _held.push_back(source);
    return source;
}

void DivideLetterWordPart::ReleaseAll()
{
    // The list is swapped out first, so the destructor's call after a finished puzzle finds
    // nothing left to release.
    for (auto& source : std::exchange(_held, {})) {
        if (auto* playing = source.Get())
            playing->Stop();
        _services.audio.ReleaseSource(source);
    }
    _audioSources.clear();
}

void DivideLetterWordPart::Setup(std::shared_ptr<const content::LetterAssetData> asset)
{
    _asset = std::move(asset);
    if (_fullAnimalImage)
        _fullAnimalImage->SetSprite(_asset ? _asset->ObjectSprite : nullptr);
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (auto* part = _parts[i].Get())
            part->Init([this] { Tasks().Start(Landing()); }, Half(_asset ? _asset->ObjectSprite : nullptr, _sides[i]), &_fullImage, true);
    _finishSound = Hold(PartFinishSound);
    _partSetSound = Hold(PartSetSound);
    _excellent = Hold(Excellent);
}

void DivideLetterWordPart::Launch()
{
    if (_launched)
        return;
    _launched = true;
    _pause = minigame::PauseRegistration(_services.pauseManager, *this);
    Tasks().Start(Introduction());
}

engine::Task<> DivideLetterWordPart::WaitUnpaused()
{
    auto& pause = _services.pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
}

engine::Task<> DivideLetterWordPart::Step(engine::TweenPtr* slot, engine::TweenPtr tween)
{
    *slot = tween;
    // SetPause acts on tweens already stored in a slot, so one created during a pause has to be
    // stopped here or it would play on through it.
    if (_isPaused)
        tween->Pause();
    co_await tween;
    slot->reset();
}

engine::Task<> DivideLetterWordPart::Shake()
{
    _shakerAudio = Hold(AnimalShaker);
    co_await WaitUnpaused();
    co_await _services.audio.PlayAudio(_shakerAudio, {});
    for (int i = 0; i < 3; ++i) {
        // The swings quicken: 0.2, 0.15 and 0.1 seconds each, two to a pass, which makes 0.9
        // seconds before the turn back to upright.
        double time = 0.2 - 0.05 * i;
        for (float angle : {30.0f, -30.0f}) {
            co_await WaitUnpaused();
            co_await Step(&_rotateTween, _services.tweens.Rotate(_fullImage, {0, 0, angle}, time));
        }
    }
    co_await WaitUnpaused();
    co_await Step(&_rotateTween, _services.tweens.Rotate(_fullImage, {0, 0, 0}, 0.1));
    _services.audio.ReleaseSource(std::exchange(_shakerAudio, {}));
}

engine::Task<> DivideLetterWordPart::Introduction()
{
    co_await WaitUnpaused();
    co_await Step(&_scaleTween, _services.tweens.Scale(_fullImage, 0.8f, 0.2));
    co_await engine::Delay(0.5);
    co_await Shake();
    co_await WaitUnpaused();
    co_await Step(&_scaleTween, _services.tweens.Scale(_fullImage, 1.0f, 0.1));

    auto putBack = Hold(PiecesBack);
    PlayQueued(putBack);
    if (_fullAnimalImage)
        _fullAnimalImage->SetTint(_backAnimalImage);
    for (auto& part : _parts)
        if (part)
            part->SeparationAnimation();
    _down = _services.input.AddPointerDownListener([this](const auto& p) { HandlePointerDownListener(p); });
    _move = _services.input.AddPointerMoveListener([this](const auto& p) { HandleOnDragListener(p); });
    _up = _services.input.AddPointerUpListener([this](const auto& p) { HandlePointerUpListener(p); });
    // The halves can be taken halfway through the request; with no request there is nothing to wait for.
    auto* source = putBack.Get();
    double length = source && source->Clip() ? source->Clip()->Length() : 0;
    // A clip of 3 seconds opens the halves to touch after 1.5. The listeners above are already in
    // place, but turn touches away until _enableHandling is set.
    if (length > 0)
        co_await engine::Delay(length / Divider);
    _enableHandling = true;
}

void DivideLetterWordPart::PlayQueued(services::audio::SourceHandle source)
{
    _audioSources.push_back(std::move(source));
    // One PlayQueue task drains the list. While it runs a new sound is only appended, so the word
    // waits for the request to finish instead of talking over it.
    if (!_isQueuePlaying)
        Tasks().Start(PlayQueue());
}

engine::Task<> DivideLetterWordPart::PlayQueue()
{
    _isQueuePlaying = true;
    while (!_audioSources.empty()) {
        _currentInQueue = _audioSources.front();
        _audioSources.pop_front();
        co_await WaitUnpaused();
        co_await _services.audio.PlayAudio(_currentInQueue, {});
        co_await _services.audio.WaitForAudioFinish(_currentInQueue, {});
        _services.audio.ReleaseSource(std::exchange(_currentInQueue, {}));
    }
    _isQueuePlaying = false;
}

glm::vec3 DivideLetterWordPart::ToWorld(glm::vec3 screen) const
{
    return _services.camera.ScreenToWorld(glm::vec2(screen), _services.display.PixelSize());
}

void DivideLetterWordPart::HandlePointerDownListener(const services::input::InputPointer& pointer)
{
    // _isSelectPart stays set from the pick-up to the end of the bounce in Landing, so the second
    // half cannot be taken while the first is dragged or settling.
    if (_isSelectPart || !_enableHandling || _isPaused)
        return;
    glm::vec3 touch = ToWorld(pointer.Position());
    _clickedContentPart.Reset();
    for (auto& part : _parts) {
        if (!part || part->IsPartOnPlace())
            continue;
        auto* picture = part->GetNode().GetInChildren<engine::SpriteRenderer>();
        auto rect = picture ? picture->LocalRect() : std::nullopt;
        if (!rect)
            continue;
        glm::vec3 local = picture->GetNode().ToLocal(touch);
        glm::vec3 scale = picture->GetNode().WorldScale();
        // The margin is in world units and the rectangle in local ones: 0.3 at a scale of 0.5
        // becomes 0.6. The floor of 0.0001 avoids a division by zero when a half is scaled to
        // nothing.
        glm::vec2 margin = glm::vec2(_grabMargin) / glm::max(glm::vec2(scale), glm::vec2(1e-4f));
        if (local.x >= rect->first.x - margin.x && local.x <= rect->second.x + margin.x && local.y >= rect->first.y - margin.y &&
            local.y <= rect->second.y + margin.y) {
            _clickedContentPart = part;
            break;
        }
    }
    if (!_clickedContentPart)
        return;
    glm::vec3 at = _clickedContentPart->GetNode().WorldPosition();
    // x and y are offsets from the finger, while z is the half's own depth. A half at (2, 0) taken
    // at (2.3, 0.1) aims for (0.7, 0.9) once the finger is at (1, 1), so it does not snap under
    // the finger.
    _partOffset = {at.x - touch.x, at.y - touch.y, at.z};
    _dragTarget.reset();
    _isSelectPart = true;
    _clickedContentPart->PartSelect();
}

void DivideLetterWordPart::HandleOnDragListener(const services::input::InputPointer& pointer)
{
    if (!_enableHandling || _isPaused || !_clickedContentPart || _clickedContentPart->IsPartOnPlace())
        return;
    glm::vec3 touch = ToWorld(pointer.Position());
    _dragTarget = glm::vec3(touch.x + _partOffset.x, touch.y + _partOffset.y, _partOffset.z);
}

void DivideLetterWordPart::Update(double deltaSeconds)
{
    // The half follows the finger a little behind, so that it glides rather than jumps.
    if (!_dragTarget || !_clickedContentPart || _clickedContentPart->IsPartOnPlace() || _isPaused)
        return;
    auto& node = _clickedContentPart->GetNode();
    // At 60 frames a second one step covers a quarter of the remaining way. For frames of 1/15
    // second or longer the clamp gives the whole way, never more, so the half cannot overshoot.
    float follow = std::clamp(float(deltaSeconds) * 15, 0.0f, 1.0f);
    node.SetWorldPosition(node.WorldPosition() + (*_dragTarget - node.WorldPosition()) * follow);
}

void DivideLetterWordPart::HandlePointerUpListener(const services::input::InputPointer& /*pointer*/)
{
    if (!_enableHandling || _isPaused)
        return;
    // The selection is emptied before SetPosition, so later drag events and Update leave the
    // released half alone.
    if (auto part = std::exchange(_clickedContentPart, {}))
        part->SetPosition();
    _dragTarget.reset();
}

engine::Task<> DivideLetterWordPart::Landing()
{
    _wordAudio = Hold(Source);
    if (auto* word = _wordAudio.Get())
        word->SetClip(_asset ? _asset->ObjectPronunciation : nullptr);
    PlayQueued(_wordAudio);
    co_await WaitUnpaused();
    co_await _services.audio.PlayAudio(_partSetSound, {});
    ++_partsOnPlaceCount;
    co_await Step(&_scaleTween, _services.tweens.PunchScale(_fullImage, {0.15f, 0.15f, 0}, 0.5, 1, 1));
    _isSelectPart = false;
    // With two halves, the first arrival counts 1 and returns here; the second counts 2 and goes
    // on to the ending.
    if (_partsOnPlaceCount < int(_parts.size()))
        co_return;
    _enableHandling = false;
    co_await WaitUnpaused();
    co_await _services.audio.PlayAudio(_excellent, {});
    co_await _services.audio.PlayAudio(_finishSound, {});
    if (_particles)
        _particles->Play();
    co_await _services.audio.WaitForAudioFinish(_finishSound, {});
    // The last word may still be playing; it is let finish before everything is given back.
    co_await engine::WaitUntil([this] { return !_isQueuePlaying; });
    // This stops every sound still held, so it has to follow both waits above.
    ReleaseAll();
    _isComplete = true;
}

engine::Task<> DivideLetterWordPart::AnimateImageToZero()
{
    co_await Step(&_scaleTween, _services.tweens.Scale(_fullImage, 0.0f, 0.2));
}

void DivideLetterWordPart::MovePartsToStartPos()
{
    for (auto& part : _parts)
        if (part && !part->IsPartOnPlace())
            part->MoveToStartPosition();
}

void DivideLetterWordPart::SetPause(bool isPaused)
{
    // The lesson forwards its pause and Launch registers this part as well, so the same value can
    // come twice; the repeat must not send the halves back again.
    if (_isPaused == isPaused)
        return;
    _isPaused = isPaused;
    for (auto* tween : {_scaleTween.get(), _rotateTween.get()})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
    for (auto& source : {_finishSound, _excellent, _wordAudio, _partSetSound, _shakerAudio, _currentInQueue})
        isPaused ? _services.audio.PauseAudio(source) : _services.audio.UnpauseAudio(source);
    if (_particles)
        _particles->SetEnabled(!isPaused);
    // The old target is dropped, or Update would go on pulling the half towards it after the
    // pause.
    if (isPaused)
        _dragTarget.reset();
    else {
        MovePartsToStartPos();
        // A half that was being dragged when the pause came is put home by its own pause handling.
        if (_clickedContentPart && _clickedContentPart->IsPartOnPlace())
            _clickedContentPart.Reset();
    }
}

} // namespace mibble::games::letters
