// An engine on a still clock with one loaded scene, a tween runner moved on by its frames, and a pause manager
// that outlives the scene as the app's does.
#pragma once
#include "MiniGameFakes.h"

#include "engine/app/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "support/StillClock.h"

namespace mibble::minigame::testing {

struct SceneWorld {
    static constexpr double kFrame = 1.0 / 60;

    SceneWorld()
    {
        engine.Scenes().Register("game", [](engine::Scene*) -> engine::Task<> { co_return; });
        loading.Start(engine.Scenes().Load("game", engine::LoadMode::Single));
        engine.Frame(kFrame);
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
    }
    engine::Node& Root() { return engine.Scenes().Find("game")->Root(); }
    void Seconds(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            engine.Frame(kFrame);
    }

    PauseSwitch pause;
    engine::TweenRunner tweens;
    test_support::StillClock clock;
    engine::Engine engine{clock, nullptr, nullptr};
    engine::TaskScope loading;
    engine::Subscription tick;
};

} // namespace mibble::minigame::testing
