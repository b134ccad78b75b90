/*
 * Fades from alpha 0 to 1 through the canvas group found in Awake, which must run before the first
 * play: the setup and the tween both use the group without checking it.
 */
#include "ui/components/animations/ComponentFadeAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

#include <stdexcept>

namespace mibble::ui::components {

void ComponentFadeAnimation::Awake()
{
    _canvasGroup = GetNode().Get<engine::CanvasGroup>();
    if (!_canvasGroup)
        throw std::logic_error("a fade animation needs a canvas group on " + GetNode().Name());
}

void ComponentFadeAnimation::OnAnimationSetup() { _canvasGroup->SetAlpha(0); }

engine::TweenPtr ComponentFadeAnimation::GetTween()
{
    engine::CanvasGroup* group = _canvasGroup.Get();
    return Tweens().Value(0, 1, duration, [group](float alpha) { group->SetAlpha(alpha); }, ease, group);
}

} // namespace mibble::ui::components
