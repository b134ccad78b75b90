// Grows (or shrinks) the object from one scale to another.
#pragma once
#include "ui/components/animations/BaseComponentAnimation.h"

#include <glm/vec3.hpp>

namespace mibble::ui::components {

class ComponentScaleAnimation : public BaseComponentAnimation {
public:
    using BaseComponentAnimation::BaseComponentAnimation;

    bool useVector = false;
    float fromScale = 0;
    float toScale = 1;
    glm::vec3 fromScaleVector{0, 0, 0};
    glm::vec3 toScaleVector{1, 1, 1};

protected:
    void OnAnimationSetup() override;
    engine::TweenPtr GetTween(PlayDirection direction) override;

private:
    glm::vec3 From() const { return useVector ? fromScaleVector : glm::vec3(fromScale); }
    glm::vec3 To() const { return useVector ? toScaleVector : glm::vec3(toScale); }
};

} // namespace mibble::ui::components
