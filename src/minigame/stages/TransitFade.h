// The full-screen image through which fading stages appear and leave: it clears to show the stage and covers it
// again at the end, in its own colour.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::minigame {

class TransitFade {
public:
    TransitFade(engine::TweenRunner& tweens, engine::Drawable& image)
        : _tweens(tweens)
        , _image(image)
    {
    }
    // Always from opaque, whatever the image showed before.
    engine::Task<> Clear(double seconds);
    engine::Task<> Cover(double seconds);
    void Paint(engine::Color colour);

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Drawable> _image;
};

} // namespace mibble::minigame
