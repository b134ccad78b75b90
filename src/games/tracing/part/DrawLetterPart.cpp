/*
 * Takes one glyph from loading to its farewell. Setup paints the track off the frame, builds the
 * glyph and connects touch input; Launch then starts Sequence, which awaits DrawPathCycle for one
 * stroke after another and ends with ShowWin. Touches go straight from the input service to the
 * movement component, while the sequence waits on the pointer's last-point flag, so SetPath and
 * enableHandling mark when a stroke is open for tracing. The glyph and its strokes are held weakly
 * and checked again after waits, and the win tweens are kept in members so that SetPause can reach
 * them.
 */
#include "games/tracing/part/DrawLetterPart.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "services/input/IInputService.h"

namespace mibble::games::tracing {

namespace {
// The follower reaches the next point within a fifth of the points' spacing.
constexpr float kChangePointShare = 0.2f;
} // namespace

DrawLetterPart::DrawLetterPart(DrawLetterPartParts parts, GlyphKit kit, bool isTablet)
    : _parts(std::move(parts))
    , _kit(std::move(kit))
    , _isTablet(isTablet)
    , _pointer(_parts.pointer)
{
}

engine::Task<> DrawLetterPart::Setup(DrawLetterPartData data)
{
    // The lambda takes copies, so the painting depends neither on this part nor on data, which is
    // moved from afterwards. Until it finishes _data is empty, and a Launch made in that time
    // returns without being remembered.
    auto track = co_await engine::OffFrame<std::shared_ptr<engine::PaintableTexture>>(
        [glyph = data.prefab, worldPerUnit = _kit.worldPerUnit, look = _kit.look] { return GlyphInk::PaintTrack(glyph, worldPerUnit, look); });
    _data.emplace(std::move(data));
    _audioManager.Setup(_data->audioService, _data->AudioType);
    _audioManager.LoadAudioSources(_data->pronunciation);
    _mibbleAnimator = _data->mibbleAnimator;

    float scale = _isTablet ? 1.0f : PhoneScale;
    _parts.letterSpawnPoint.SetLocalScale(_parts.letterSpawnPoint.LocalScale() * scale);
    // The spawn node's scale enlarges the glyph itself, but the distances given to the pointer and
    // the movement component need the factor applied here. With 0.0078 world units per glyph unit,
    // a phone gets 0.00936, so a maxDistance of 70 becomes about 0.66.
    float worldPerUnit = _kit.worldPerUnit * scale;
    auto& display = _kit.display;
    _pointerMovementComponent = std::make_unique<DrawPointerMovementComponent>(
        _data->sceneCamera, [&display] { return display.PixelSize(); }, _parts.pointer, _parts.maxDistance * worldPerUnit);
    _parts.pointer.SetChangePointDistance(kChangePointShare * _data->prefab.spacing * worldPerUnit);
    _parts.pointer.HidePointerPosition();
    _parts.pointer.SetupRevealAudio(_data->audioService, _audioManager.GetSource(DrawPartAudioManager::RevealID));

    // Uses the unscaled factor because BuildDrawLetterPart hangs the card under the spawn node,
    // whose scale already carries the phone's 1.2.
    if (auto* card = _parts.card)
        card->SetSize((_data->prefab.box + glm::vec2(2 * CardMargin)) * _kit.worldPerUnit);
    auto& letter = BuildGlyph(_parts.letterSpawnPoint, _data->prefab, _kit, std::move(track));
    _letter = letter;
    _paths.clear();
    // All strokes share one guide node, so a stroke must hide its guide before the next one shows
    // it.
    for (auto* path : letter.DrawPaths()) {
        path->Setup(&_parts.pathGuider, _parts.pathStart, _parts.pathEnd);
        _paths.emplace_back(path);
    }
    _parts.pathGuider.SetActive(false);
    _firstLaunch = _data->firstLaunch;

    // The listeners hold a bare pointer, so the subscriptions must end before the movement
    // component does; StopListening cancels them.
    auto* movement = _pointerMovementComponent.get();
    auto& input = _data->inputService;
    _down = input.AddPointerDownListener([movement](const services::input::InputPointer& p) { movement->HandlePointerDown(p); });
    _move = input.AddPointerMoveListener([movement](const services::input::InputPointer& p) { movement->HandlePointerMove(p); });
    _up = input.AddPointerUpListener([movement](const services::input::InputPointer& p) { movement->HandlePointerUp(p); });
}

void DrawLetterPart::Launch()
{
    if (_launched || !_data)
        return;
    _launched = true;
    Tasks().Start(Sequence());
}

engine::Task<> DrawLetterPart::Say(std::string id)
{
    co_await _audioManager.PlayAudioSource(id);
    co_await _audioManager.WaitForAudioComplete(id);
}

engine::Task<> DrawLetterPart::WaitUnpaused()
{
    co_await engine::WaitWhile([this] { return _isPaused; });
}

engine::Task<> DrawLetterPart::Sequence()
{
    if (auto* mibble = _mibbleAnimator.Get())
        co_await mibble->WaveHand();
    if (_firstLaunch)
        co_await Say(_audioManager.LetsLearn());
    // Started without waiting, so the gesture runs while the glyph is being named.
    if (auto* mibble = _mibbleAnimator.Get())
        Tasks().Start(mibble->HandRight());
    co_await Say(_audioManager.PrePronounce());
    co_await Say(DrawPartAudioManager::DrawItemPronounce);

    // Loops over a copy, as the loop is suspended for long stretches and must not depend on _paths
    // staying unchanged. Strokes that have gone by their turn are skipped.
    for (auto& path : std::vector(_paths)) {
        if (!path)
            continue;
        _currentPath = path;
        co_await DrawPathCycle(path.Get());
        if (auto* letter = _letter.Get())
            _kit.tweens.PunchScale(letter->GetNode(), {-0.15f, -0.15f, 0}, 0.5, 1, 1);
        co_await Say(DrawPartAudioManager::RightChoice);
    }
    _currentPath.Reset();

    _parts.pathGuider.SetActive(false);
    if (_pointerMovementComponent)
        _pointerMovementComponent->isPointDown = false;
    if (auto* mibble = _mibbleAnimator.Get())
        Tasks().Start(mibble->Dance());
    co_await Say(_audioManager.PrePronounce());
    co_await Say(DrawPartAudioManager::DrawItemPronounce);
    co_await engine::Delay(0.25);
    co_await ShowWin();
    // The flag is set last, so whoever polls IsComplete finds the touches disconnected and the
    // sounds released.
    StopListening();
    _audioManager.ReleaseSources();
    _isComplete = true;
}

engine::Task<> DrawLetterPart::DrawPathCycle(DrawPath* path)
{
    engine::Weak<DrawPath> stroke(path);
    auto& movement = *_pointerMovementComponent;
    // Without this the flag left by the previous stroke would end the wait below at once.
    _parts.pointer.ClearReachLastPoint();
    movement.isPointDown = false;
    movement.SetPath(path);
    // Not awaited, so the child can start tracing while the dots are still appearing.
    Tasks().Start(path->Show());
    auto& start = path->GetStartPoint();
    _parts.pointer.SetLineFollowerPosition(start);
    _parts.pointer.PlaceMarker(start.Position());
    _parts.pointer.ShowPointerPosition();
    path->ShowPathGuider();
    movement.enableHandling = true;

    auto& pointer = _parts.pointer;
    co_await engine::WaitUntil([&pointer] { return pointer.IsReachLastPoint(); });

    // The stroke may have been destroyed during the wait, so the raw path is not used past this
    // point.
    if (!stroke)
        co_return;
    stroke->HidePathGuider();
    // Reveals the points of the whole stroke, including those the follower did not reveal on its
    // way.
    stroke->RevealedArea();
    pointer.HidePointerPosition();
    // Handling is closed and the path dropped before the dots are hidden, because that wait spans
    // frames in which touches may still arrive.
    movement.enableHandling = false;
    movement.SetPath(nullptr);
    co_await stroke->Hide();
}

engine::Task<> DrawLetterPart::ShowWin()
{
    co_await _audioManager.PlayAudioSource(DrawPartAudioManager::WinID);
    if (auto* letter = _letter.Get()) {
        auto& node = letter->GetNode();
        _letterAnimation = _kit.tweens.Rotate(node, node.LocalRotation() + glm::vec3(0, 360, 0), SpinTime, engine::Ease::InOutSine);
    }
    co_await _audioManager.PlayAudioSource(DrawPartAudioManager::NiceOne);
    if (_letterAnimation)
        co_await _letterAnimation;
    _letterAnimation.reset();
    if (_parts.winParticle)
        _parts.winParticle->Play();
    co_await _audioManager.WaitForAudioComplete(DrawPartAudioManager::WinID);
    // SetPause only reaches tweens that already exist, so a shrink created during a pause would
    // miss it.
    co_await WaitUnpaused();
    _hideAnimation = _kit.tweens.Scale(GetNode(), 0, HideTime, engine::Ease::InBack);
    co_await _hideAnimation;
    _hideAnimation.reset();
}

void DrawLetterPart::StopListening()
{
    _down.Cancel();
    _move.Cancel();
    _up.Cancel();
    // ForceEnd also runs from OnDestroy, possibly before Setup has created the component.
    if (_pointerMovementComponent)
        _pointerMovementComponent->enableHandling = false;
}

void DrawLetterPart::ForceEnd()
{
    _audioManager.StopAllAudio();
    _audioManager.ReleaseSources();
    StopListening();
}

void DrawLetterPart::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    for (auto& path : _paths)
        if (path)
            path->SetPause(isPaused);
    _audioManager.SetPause(isPaused);
    for (auto* tween : {_letterAnimation.get(), _hideAnimation.get()})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
    if (_parts.winParticle)
        _parts.winParticle->SetEnabled(!isPaused);
    if (_pointerMovementComponent)
        _pointerMovementComponent->SetPause(isPaused);
}

} // namespace mibble::games::tracing
