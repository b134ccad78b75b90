/*
 * Feeds window events to a listener living in a scene and checks that the pause lasts while either
 * focus loss or minimising holds.
 */
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "services/app_state/ApplicationStateListener.h"
#include "services/pause/PauseManager.h"
#include "support/StillClock.h"

#include <gtest/gtest.h>

using namespace mibble;

namespace {

TEST(ApplicationStateListener, FocusLossAndMinimisingPauseUntilTheyEndOrTheListenerGoes)
{
    test_support::StillClock clock;
    engine::Engine engine(clock, nullptr, nullptr);
    services::pause::PauseManager pauses;
    auto scene = std::make_unique<engine::Scene>("Screens");
    scene->Root().Add<services::app_state::ApplicationStateListener>(pauses, engine);

    engine.Inject(engine::FocusEvent{false});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(pauses.IsPaused());
    engine.Inject(engine::MinimizeEvent{true});
    engine.Inject(engine::FocusEvent{true});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(pauses.IsPaused()); // still minimised
    engine.Inject(engine::MinimizeEvent{false});
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(pauses.IsPaused());

    engine.Inject(engine::FocusEvent{false});
    engine.Frame(1.0 / 60);
    // Focus is still lost here and no event arrives to say otherwise, so only the listener's own
    // destruction, along with its scene, can lift the pause it set.
    scene.reset();
    EXPECT_FALSE(pauses.IsPaused());
}

} // namespace
