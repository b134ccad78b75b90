// A headless canvas whose frames also move a tween runner on, as the app's frame loop does.
#pragma once
#include "UiFixture.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::ui::components::testing {

struct TweenWorld : engine::testing::UiWorld {
    TweenWorld()
    {
        ticking = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
    }
    // Frames until `seconds` have passed.
    void Run(double seconds) { Frame(int(seconds / kFrame + 0.5)); }

    engine::TweenRunner tweens;
    engine::Subscription ticking;
};

} // namespace mibble::ui::components::testing
