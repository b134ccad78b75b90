// Grows the object from `fromScale` to its full size.
#pragma once
#include "ui/components/animations/BaseComponentAnimation.h"

namespace mibble::ui::components {

class ComponentScaleAnimation : public BaseComponentAnimation {
public:
    using BaseComponentAnimation::BaseComponentAnimation;

    float fromScale = 0;

protected:
    void OnAnimationSetup() override;
    engine::TweenPtr GetTween() override;
};

} // namespace mibble::ui::components
