// A stage that fades in from a covering image and fades out into it, in place of sliding.
#pragma once
#include "minigame/stages/MiniGame.h"
#include "minigame/stages/TransitFade.h"

namespace mibble::minigame {

class FadeContext : public MiniGame {
public:
    FadeContext(StageKit kit, engine::Drawable& transitImage)
        : MiniGame(kit)
        , _transit(kit.tweens, transitImage)
    {
    }

    double FadeTime = 1;

protected:
    engine::Task<> StartAnimation() override { return _transit.Clear(FadeTime); }
    engine::Task<> FinishAnimation() override { return _transit.Cover(FadeTime); }
    TransitFade& Transit() { return _transit; }

private:
    TransitFade _transit;
};

} // namespace mibble::minigame
