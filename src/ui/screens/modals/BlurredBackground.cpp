/*
 * Fades a picture between the colour it had at construction and a clear white. Show and Hide
 * differ only in the colour they hand to Tint, which keeps the running tween in _tint so that the
 * next call can stop it.
 */
#include "ui/screens/modals/BlurredBackground.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Picture.h"

namespace mibble::ui {

namespace {
constexpr engine::Color kHidden{1, 1, 1, 0};
} // namespace

BlurredBackground::BlurredBackground(engine::TweenRunner& tweens, engine::Picture& image, InitiallyShown initiallyShown)
    : _tweens(tweens), _image(image), _targetColor(image.GetColor())
{
    // The shown colour was read in the initialiser list, so clearing the picture here does not
    // lose it.
    if (initiallyShown == InitiallyShown::No)
        _image.SetColor(kHidden);
}

engine::Task<> BlurredBackground::Show(double duration) { return Tint(engine::Weak<BlurredBackground>(this), _targetColor, duration); }

engine::Task<> BlurredBackground::Hide(double duration) { return Tint(engine::Weak<BlurredBackground>(this), kHidden, duration); }

engine::Task<> BlurredBackground::Tint(engine::Weak<BlurredBackground> self, engine::Color to, double duration)
{
    if (!self)
        co_return;
    if (self->_tint)
        self->_tint->Kill();
    // The wait is on a local pointer, because a later call may put its own tween in _tint
    // meanwhile.
    engine::TweenPtr tint = self->_tweens.Colour(engine::TintTarget::Of(self->_image), to, duration);
    self->_tint = tint;
    co_await tint;
}

} // namespace mibble::ui
