// The veil behind a modal: it tints what lies behind and softens it, coming and going with the modal. Each veil
// animates its own colour, so two never disturb each other.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace mibble::engine {
class Picture;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui {

enum class InitiallyShown { No, Yes };

class BlurredBackground : public engine::Component {
public:
    // `image` is the veil; its colour now is the shown look.
    BlurredBackground(engine::TweenRunner& tweens, engine::Picture& image, InitiallyShown initiallyShown = InitiallyShown::Yes);

    // End when the colour has reached the shown look, or the hidden one (clear). A later call takes over from an
    // earlier one, which then ends at once.
    engine::Task<> Show(double duration);
    engine::Task<> Hide(double duration);
    engine::Color TargetColor() const { return _targetColor; }

private:
    static engine::Task<> Tint(engine::Weak<BlurredBackground> self, engine::Color to, double duration);

    engine::TweenRunner& _tweens;
    engine::Picture& _image;
    engine::Color _targetColor;
    engine::TweenPtr _tint;
};

} // namespace mibble::ui
