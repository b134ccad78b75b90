/*
 * Checks how an object pool hands out, creates and takes back scene nodes. Spawning shows a node,
 * while despawning starts a coroutine that hides it later and only then reports it finished. An
 * instance therefore comes free after the test has stepped the scheduler past that delay, not when
 * Despawn returns.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

Task<> HideLater(Node* node, std::function<void()> done, double delay)
{
    // The wait runs on the scheduler, so the node stays shown until a test steps past the delay.
    co_await Delay(delay);
    node->SetActive(false);
    done();
}

// Nodes under one parent, shown on spawn and hidden half a second after despawn.
struct NodePool {
    Scheduler scheduler;
    Scene scene{"Test"};
    TaskScope hiding;
    int made = 0;
    // The trailing 2 makes two instances while the pool is constructed, so made must be declared
    // above it: they take item0 and item1, and the first node created on demand is item2.
    ObjectPool<Node*> pool{{
        [this] { return &scene.Root().AddChild("item" + std::to_string(made++)); },
        [](Node*& node) { node->SetActive(true); },
        [this](Node*& node, std::function<void()> done) { hiding.Start(HideLater(node, std::move(done), 0.5)); },
    }, {}, 2};
};

TEST(ObjectPool, ReusesFreeInstancesAndMakesNewOnesWhenNoneIsFree)
{
    NodePool p;
    EXPECT_EQ(p.pool.Size(), 2u);
    EXPECT_EQ(p.pool.InUseCount(), 0u);
    Node* a = p.pool.Spawn();
    Node* b = p.pool.Spawn();
    Node* c = p.pool.Spawn();
    EXPECT_EQ(a->Name(), "item0");
    EXPECT_EQ(b->Name(), "item1");
    EXPECT_EQ(c->Name(), "item2");
    EXPECT_EQ(p.pool.InUseCount(), 3u);

    // A selector that declines makes the pool create, even with free instances.
    p.pool.Despawn(a);
    p.scheduler.Step(0.6);
    EXPECT_FALSE(a->ActiveSelf());
    Node* d = p.pool.Spawn([](std::span<Node* const>) { return std::optional<std::size_t>(); });
    EXPECT_EQ(d->Name(), "item3");
    // Only a is free here, so free.size() - 1 is index 0 into the span of free instances.
    EXPECT_EQ(p.pool.Spawn([](std::span<Node* const> free) { return std::optional<std::size_t>(free.size() - 1); }), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_THROW(p.pool.Despawn(&p.scene.Root()), std::invalid_argument);
}

TEST(ObjectPool, AnInstanceStaysInUseUntilItsDelayedRetirementEnds)
{
    NodePool p;
    Node* a = p.pool.Spawn();
    p.pool.Despawn(a);
    p.scheduler.Step(0.25);
    EXPECT_TRUE(p.pool.InUse(a));
    // At 0.25 s a is still retiring; the further 0.3 s brings the total to 0.55 s, past the 0.5 s
    // delay.
    EXPECT_NE(p.pool.Spawn(), a);
    p.scheduler.Step(0.3);
    EXPECT_FALSE(p.pool.InUse(a));
    EXPECT_EQ(p.pool.Spawn(), a);
}

} // namespace
