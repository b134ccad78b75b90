/*
 * Sets one start scale on all three axes and grows to exactly 1, whatever scale the node had
 * before.
 */
#include "ui/components/animations/ComponentScaleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::ui::components {

void ComponentScaleAnimation::OnAnimationSetup() { GetNode().SetLocalScale(glm::vec3(fromScale)); }

engine::TweenPtr ComponentScaleAnimation::GetTween() { return Tweens().Scale(GetNode(), glm::vec3(1), duration, ease); }

} // namespace mibble::ui::components
