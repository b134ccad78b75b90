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

void ComponentFadeAnimation::OnAnimationSetup() { _canvasGroup->SetAlpha(fromAlpha); }

engine::TweenPtr ComponentFadeAnimation::GetTween(PlayDirection direction)
{
    engine::CanvasGroup* group = _canvasGroup.Get();
    float from = direction == PlayDirection::Forward ? fromAlpha : group->Alpha();
    float to = direction == PlayDirection::Forward ? toAlpha : fromAlpha;
    return Tweens().Value(from, to, duration, [group](float alpha) { group->SetAlpha(alpha); }, ease, group);
}

} // namespace mibble::ui::components
