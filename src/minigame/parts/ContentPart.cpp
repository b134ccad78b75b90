/*
 * Flies one half of a split picture with tweens: out to its side, then to the centre when it is
 * put in place. The moves share _moveAnimation, through which SetPause holds and resumes whichever
 * is running. Init comes first, as it stores the finish action and registers for pauses.
 */
#include "minigame/parts/ContentPart.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::minigame {

ContentPart::ContentPart(Part part, engine::SpriteRenderer& partAnimalImage, services::pause::IPauseManager& pauseManager,
    engine::TweenRunner& tweens)
    : _part(part)
    , _partAnimalImage(partAnimalImage)
    , _pauseManager(pauseManager)
    , _tweens(tweens)
{
}

void ContentPart::Awake() { _collider = GetNode().Get<engine::Collider>(); }

void ContentPart::Init(std::function<void()> finishAction, engine::SpriteRef animalImage, engine::Node* originPicture, bool fastMotion)
{
    _finishAction = std::move(finishAction);
    _originPicture = originPicture;
    _fastMotion = fastMotion;
    _pause = PauseRegistration(_pauseManager, *this);
    if (_partAnimalImage)
        _partAnimalImage->SetSprite(std::move(animalImage));
}

void ContentPart::SeparationAnimation() { Tasks().Start(Separate()); }

engine::Task<> ContentPart::Separate()
{
    GetNode().SetActive(true);
    auto& pause = _pauseManager;
    // No tween exists yet for SetPause to hold, so a pause that is already on is waited out before
    // one starts.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // The part's value, -1 or 1, gives the side: with the default centre x of 0 and separation of
    // 3, the left half goes to -3 and the right one to 3.
    _moveAnimation = _tweens.MoveX(GetNode(), _centre.x + static_cast<float>(_part) * _separation, 0.2);
    co_await _moveAnimation;
    _moveAnimation.reset();
    _initPosition = GetNode().WorldPosition();
}

void ContentPart::SetPosition()
{
    if (_isPartOnPlace)
        return;
    // Set before the flight starts, so a second call during it does nothing and
    // MoveToStartPosition no longer pulls the half back.
    _isPartOnPlace = true;
    Tasks().Start(MoveToInitPos());
}

void ContentPart::MoveToStartPosition()
{
    if (!_isPartOnPlace)
        GetNode().SetWorldPosition(_initPosition);
}

engine::Task<> ContentPart::MoveToInitPos()
{
    if (_collider)
        _collider->SetEnabled(false);
    if (_moveAnimation)
        _moveAnimation->Kill();
    if (_fastMotion) {
        _moveAnimation = _tweens.Move(GetNode(), _centre, 0.25, engine::Ease::InBack);
        co_await _moveAnimation;
        if (_originPicture)
            GetNode().SetParent(*_originPicture, true);
    } else {
        _moveAnimation = _tweens.Move(GetNode(), _centre, 0.65);
        co_await _moveAnimation;
    }
    _moveAnimation.reset();
    _pause.End();
    // Emptied before the call, so one Init leads to at most one finish.
    if (auto finish = std::exchange(_finishAction, {}))
        finish();
}

void ContentPart::SetPause(bool isPaused)
{
    if (_moveAnimation)
        isPaused ? _moveAnimation->Pause() : _moveAnimation->Play();
    // A half the child was holding when the pause came is put in place for them.
    if (!isPaused && _partIsSelect && !_isPartOnPlace)
        SetPosition();
}

} // namespace mibble::minigame
