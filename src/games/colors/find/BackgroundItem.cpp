/*
 * Makes a scene object flash by running two endless tweens, one on the glow's alpha and one on the
 * object's scale. StartFlashing launches the Flash coroutine, which notes the scale, shows the
 * glow and creates the tweens; EndFlashing undoes all of that. Both do nothing when the flash is
 * already in the wanted state or the item is destroyed.
 */
#include "games/colors/find/BackgroundItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"
#include "services/pause/IPauseManager.h"

namespace mibble::games::colors {

BackgroundItem::BackgroundItem(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, BackgroundColors record,
                               engine::SpriteRenderer& outline)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _backgroundColor(std::move(record))
    , _outline(outline)
{
}

void BackgroundItem::StartFlashing()
{
    if (_destroyed || _flashing)
        return;
    _flashing = true;
    Tasks().Start(Flash());
}

engine::Task<> BackgroundItem::Flash()
{
    _pause = minigame::PauseRegistration(_pauseManager, *this);
    // Taken before the punch begins, since EndFlashing can stop the tween in mid-swell and needs
    // the resting scale.
    _initScale = GetNode().LocalScale();
    _outline->GetNode().SetActive(true);
    auto& pause = _pauseManager;
    // A flash begun during a pause shows the glow but creates no tweens until the pause ends.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // The tween gets its own weak handle, so a glow destroyed in mid-pulse is skipped.
    auto outline = _outline;
    // Alpha goes from 0.55 to 1 in half a second and back in another half, so one full pulse takes
    // as long as one swell of the object.
    _colorAnimation = _tweens
                          .Value(kDimmest, 1, kPulseTime,
                                 [outline](float alpha) {
                                     if (outline)
                                         outline->SetTint({1, 1, 1, alpha});
                                 },
                                 engine::Ease::InOutQuad, this)
                          ->SetLoops(-1, engine::LoopType::Yoyo);
    _punchAnimation = _tweens.PunchScale(GetNode(), glm::vec3(kPunch), kPunchTime, 1, 0.5f)
                          ->SetLoops(-1, engine::LoopType::Restart)
                          ->SetEase(engine::Ease::InOutQuad);
}

void BackgroundItem::EndFlashing()
{
    if (_destroyed || !_flashing)
        return;
    _flashing = false;
    // Cancelled before the tweens are killed, or a Flash still waiting out a pause could create
    // new ones afterwards.
    Tasks().CancelAll();
    for (auto* tween : {&_colorAnimation, &_punchAnimation})
        if (*tween)
            std::exchange(*tween, nullptr)->Kill();
    _pause.End();
    GetNode().SetLocalScale(_initScale);
    if (_outline) {
        _outline->SetTint({1, 1, 1, 1});
        _outline->GetNode().SetActive(false);
    }
}

void BackgroundItem::SetPause(bool isPaused)
{
    // Either pointer is null while Flash is still waiting, so a pause can arrive before there is
    // anything to hold.
    for (auto& tween : {_colorAnimation, _punchAnimation})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
}

void BackgroundItem::OnDestroy()
{
    // Must come before the flag is set, because EndFlashing returns at once on a destroyed item
    // and the endless tweens would go on.
    EndFlashing();
    _destroyed = true;
}

} // namespace mibble::games::colors
