/*
 * Checks two promises about things that end while others are still running: a signal subscription
 * dropped during a raise, and a node destroyed during a frame.
 */
#include "support/StillClock.h"
#include "engine/app/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <optional>

using namespace mibble::engine;

namespace {

struct Ping {
    int value = 0;
};

TEST(SignalBus, ASubscriberEndedWhileRaisingHearsNothingMore)
{
    SignalBus bus;
    std::vector<int> heard;
    // Declared before the first handler, which captures it by reference and resets it before the
    // second subscription is reached.
    std::optional<Subscription> second;
    auto first = bus.Subscribe<Ping>([&](const Ping& p) {
        heard.push_back(p.value);
        second.reset(); // ends a later subscriber in the middle of the raise
    });
    second = bus.Subscribe<Ping>([&](const Ping& p) { heard.push_back(100 + p.value); });
    bus.Fire(Ping{1});
    bus.Fire(Ping{2});
    // Firing 1 records 1 and drops the second handler before it can add 101; firing 2 then records
    // only 2.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    bus.Fire(std::string("nobody listens")); // no subscriber is no error
}

using mibble::test_support::StillClock;

TEST(Engine, ADestroyedNodeStandsUntilTheEndOfTheFrame)
{
    StillClock clock;
    Engine engine(clock, nullptr, nullptr);
    engine.Scenes().Register("S", [](Scene*) -> Task<> { co_return; });
    TaskScope scope;
    scope.Start(engine.Scenes().Load("S", LoadMode::Single));
    EXPECT_EQ(engine.Scenes().Find("S"), nullptr); // never inside the call that asks
    engine.Frame(1.0 / 60);
    Scene* scene = engine.Scenes().Find("S");
    ASSERT_NE(scene, nullptr);
    Node& node = scene->Root().AddChild("Doomed");
    // Once the frame has ended the node reference dangles, so the test asks the weak handle
    // instead.
    Weak<Node> weak(node);
    bool seenDuringFrame = false;
    // Destruction is requested in Update and the probe looks in LateUpdate, so the node must
    // outlast its own Destroy() call within that frame.
    auto probe = engine.OnFrame(FramePhase::LateUpdate, [&](double) { seenDuringFrame = weak.Alive(); });
    auto doom = engine.OnFrame(FramePhase::Update, [&](double) {
        if (weak)
            weak->Destroy();
    });
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(weak.Alive());
}

} // namespace
