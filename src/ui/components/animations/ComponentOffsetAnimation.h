// Slides the object in from an offset to where it was placed.
#pragma once
#include "ui/components/animations/BaseComponentAnimation.h"

#include <glm/vec3.hpp>

namespace mibble::ui::components {

class ComponentOffsetAnimation : public BaseComponentAnimation {
public:
    using BaseComponentAnimation::BaseComponentAnimation;

    glm::vec3 fromOffset{0, 0, 0};

protected:
    void Awake() override;
    void OnAnimationSetup() override;
    engine::TweenPtr GetTween(PlayDirection direction) override;

private:
    glm::vec3 _initialLocalPos{0, 0, 0};
};

} // namespace mibble::ui::components
