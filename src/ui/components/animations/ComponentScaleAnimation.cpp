#include "ui/components/animations/ComponentScaleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::ui::components {

void ComponentScaleAnimation::OnAnimationSetup() { GetNode().SetLocalScale(From()); }

engine::TweenPtr ComponentScaleAnimation::GetTween(PlayDirection direction)
{
    glm::vec3 to = direction == PlayDirection::Forward ? To() : From();
    return Tweens().Scale(GetNode(), to, duration, ease);
}

} // namespace mibble::ui::components
