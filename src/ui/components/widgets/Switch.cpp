/*
 * Keeps the on/off state and shows it by the track's alpha and the handle's position. Both the
 * constructor and a click go through SetStatus, which either sets the look at once or starts a
 * fade and a slide that run side by side.
 */
#include "ui/components/widgets/Switch.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

namespace mibble::ui::components {

Switch::Switch(engine::TweenRunner& tweens, Parts parts)
    : _tweens(tweens), _activeBg(parts.activeBg), _handler(parts.handler), _button(parts.button), _inactivePos(parts.inactivePos),
      _activePos(parts.activePos)
{
    // The state begins as off, so an initially inactive switch returns at the first check and its
    // parts keep the look they were built with.
    SetStatus(parts.isInitiallyActive, false);
}

void Switch::Start()
{
    _click = _button->OnClick([this] { SetStatus(!_isActive, true); });
}

void Switch::SetStatus(bool status, bool animated)
{
    if (_isActive == status)
        return;
    _isActive = status;
    // Both old tweens end before either path below, or they would go on writing over the new look.
    for (auto* running : {&_fade, &_slide})
        if (*running)
            (*running)->Kill();
    float alpha = status ? 1.0f : 0.0f;
    glm::vec2 to = status ? _activePos : _inactivePos;
    if (!animated) {
        // The track keeps its own tint: the plate is white and coloured by its tint.
        _activeBg->SetColor(_activeBg->GetColor().WithAlpha(alpha));
        _handler->SetAnchoredPosition(to);
        return;
    }
    engine::Picture* bg = _activeBg.Get();
    engine::RectTransform* handle = _handler.Get();
    // Starts from the alpha shown now, so a flip halfway through a fade, say at 0.6, goes on from
    // 0.6 without a jump.
    _fade = _tweens.Value(bg->GetColor().a, alpha, ANIMATION_DURATION, [bg](float a) { bg->SetColor(bg->GetColor().WithAlpha(a)); },
                          engine::kDefaultEase, bg);
    glm::vec2 from = handle->AnchoredPosition();
    _slide = _tweens.Value(0, 1, ANIMATION_DURATION, [handle, from, to](float t) { handle->SetAnchoredPosition(from + (to - from) * t); },
                           engine::kDefaultEase, handle);
}

} // namespace mibble::ui::components
