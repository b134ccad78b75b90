/*
 * Checks which scenes remain after single loads, a builder that throws and a name that was never
 * registered. Requests are made from tasks and carried out by the next engine frame, so the test
 * runs one frame before it looks a scene up.
 */
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "support/StillClock.h"

#include <gtest/gtest.h>

using namespace mibble::engine;
using mibble::test_support::StillClock;

namespace {

Task<> Nothing(Scene*) { co_return; }

// Throws with a node already added, so the failed load has something to discard. The co_return is
// never reached, but it makes this a coroutine, which puts the exception in the task.
Task<> Broken(Scene* scene)
{
    scene->Root().AddChild("half-built");
    throw std::runtime_error("no pictures");
    co_return;
}

// The name is taken by value because the coroutine outlives the temporary string its caller
// passes.
Task<> Load(Engine* engine, std::string name, bool* failed)
{
    try {
        co_await engine->Scenes().Load(name, LoadMode::Single);
    } catch (const std::exception&) {
        *failed = true;
    }
}

TEST(SceneManager, SingleLoadsReplaceAllButLastingScenesAndFailuresLeaveNothing)
{
    StillClock clock;
    Engine engine(clock, nullptr, nullptr);
    auto& scenes = engine.Scenes();
    scenes.Register("Screens", Nothing, Persistence::Lasting);
    scenes.Register("Menu", Nothing);
    scenes.Register("Game", Nothing);
    scenes.Register("Broken", Broken);
    TaskScope tasks;
    bool failed = false;
    tasks.Start(scenes.Load("Screens", LoadMode::Additive));
    tasks.Start(Load(&engine, "Menu", &failed));
    engine.Frame(1.0 / 60);
    tasks.Start(Load(&engine, "Game", &failed));
    engine.Frame(1.0 / 60);
    EXPECT_NE(scenes.Find("Screens"), nullptr);
    EXPECT_EQ(scenes.Find("Menu"), nullptr);
    EXPECT_NE(scenes.Find("Game"), nullptr);

    tasks.Start(Load(&engine, "Broken", &failed));
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(failed);
    EXPECT_EQ(scenes.Find("Broken"), nullptr);
    EXPECT_NE(scenes.Find("Screens"), nullptr);

    // Cleared because the load before set it. No frame follows this time: an unknown name fails
    // inside the call.
    failed = false;
    tasks.Start(Load(&engine, "Nowhere", &failed));
    EXPECT_TRUE(failed);
}

} // namespace
