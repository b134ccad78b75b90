/*
 * Remembers the resting position once in Awake, so replays do not add up their offsets: resting at
 * y 100 with an offset of -50, each play starts from y 50.
 */
#include "ui/components/animations/ComponentOffsetAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::ui::components {

void ComponentOffsetAnimation::Awake() { _initialLocalPos = GetNode().LocalPosition(); }

void ComponentOffsetAnimation::OnAnimationSetup() { GetNode().SetLocalPosition(_initialLocalPos + fromOffset); }

engine::TweenPtr ComponentOffsetAnimation::GetTween(PlayDirection direction)
{
    glm::vec3 to = direction == PlayDirection::Forward ? _initialLocalPos : _initialLocalPos + fromOffset;
    return Tweens().LocalMove(GetNode(), to, duration, ease);
}

} // namespace mibble::ui::components
