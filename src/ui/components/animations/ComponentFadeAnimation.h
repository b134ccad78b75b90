// Fades the object's canvas group in.
#pragma once
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/components/animations/BaseComponentAnimation.h"

namespace mibble::ui::components {

class ComponentFadeAnimation : public BaseComponentAnimation {
public:
    using BaseComponentAnimation::BaseComponentAnimation;

protected:
    // Throws std::logic_error when the object has no canvas group.
    void Awake() override;
    void OnAnimationSetup() override;
    engine::TweenPtr GetTween() override;

private:
    engine::Weak<engine::CanvasGroup> _canvasGroup;
};

} // namespace mibble::ui::components
