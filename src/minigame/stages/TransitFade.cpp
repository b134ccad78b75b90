/*
 * Fades the alpha of one weakly held image and does nothing if the image is gone. Clear leaves its
 * node inactive, which is why Cover activates it before fading.
 */
#include "minigame/stages/TransitFade.h"

#include "engine/scene/Node.h"

namespace mibble::minigame {

engine::Task<> TransitFade::Clear(double seconds)
{
    if (!_image)
        co_return;
    auto tint = _image->Tint();
    tint.a = 1;
    _image->SetTint(tint);
    co_await _tweens.Fade(engine::TintTarget::Of(*_image), 0, seconds);
    // Asked again because the image may have been destroyed during the fade.
    if (_image)
        _image->GetNode().SetActive(false);
}

engine::Task<> TransitFade::Cover(double seconds)
{
    if (!_image)
        co_return;
    _image->GetNode().SetActive(true);
    co_await _tweens.Fade(engine::TintTarget::Of(*_image), 1, seconds);
}

void TransitFade::Paint(engine::Color colour)
{
    if (_image)
        _image->SetTint(colour);
}

} // namespace mibble::minigame
