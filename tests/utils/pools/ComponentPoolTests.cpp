/*
 * Runs a component pool against a real scene to see where spawned objects are placed, who their
 * parent is and when they become free again. Spawn parameters carry position and parent, while a
 * second set tells how to build an object if none is free. Delayed despawns are moved along by
 * stepping the scheduler by hand.
 */
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "utils/pools/ComponentPool.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::utils::pools;

namespace {

struct Balloon final : engine::Component {};

struct ComponentPoolTest : ::testing::Test {
    engine::Scheduler scheduler;
    engine::Scene scene{"Test"};
    engine::Node& shelf = scene.Root().AddChild("Shelf");
    // Starts with no premade items and a count of 0, so the first Spawn has to build through the
    // parameters in made.
    ComponentObjectsPool<Balloon*, ComponentObjectParams<Balloon>> pool{
        std::make_shared<ComponentByInstantiateCreator<Balloon>>(scene), std::make_shared<ComponentSpawner<Balloon>>(scene),
        std::make_shared<ComponentDespawner<Balloon>>(), std::vector<Balloon*>{}, 0, std::vector<ComponentObjectParams<Balloon>>{}};
    ComponentObjectParams<Balloon> made{[](engine::Node& parent, engine::Container*) -> Balloon& {
                                            return parent.AddChild("Balloon").Add<Balloon>();
                                        },
                                        nullptr, {1, 2, 0}, {0, 0, 0}};
};

TEST_F(ComponentPoolTest, BuildsUnderTheRootPlacesOnSpawnAndReparentsOnlyWhenAsked)
{
    auto* balloon = pool.Spawn({.position = {5, 6, 0}}, made);
    auto& node = balloon->GetNode();
    EXPECT_EQ(node.Parent(), &scene.Root());
    EXPECT_EQ(node.WorldPosition(), glm::vec3(5, 6, 0));
    EXPECT_TRUE(node.ActiveSelf());

    pool.Despawn(balloon, {});
    EXPECT_FALSE(node.ActiveSelf());
    // Getting the same pointer back shows that the despawned object was reused and then moved
    // under the shelf.
    EXPECT_EQ(pool.Spawn({.position = {1, 1, 0}, .parent = &shelf}, made), balloon);
    EXPECT_EQ(node.Parent(), &shelf);
    pool.Despawn(balloon, {});
    pool.Spawn({.unparent = true}, made);
    EXPECT_EQ(node.Parent(), &scene.Root());
}

TEST_F(ComponentPoolTest, ADelayedDespawnKeepsTheObjectInUseUntilItEnds)
{
    auto* balloon = pool.Spawn({}, made);
    pool.Despawn(balloon, {.delay = 0.5f});
    // 0.3 s is short of the 0.5 s delay, so the balloon is still active and the next Spawn must
    // build another.
    scheduler.Step(0.3);
    EXPECT_TRUE(balloon->GetNode().ActiveSelf());
    auto* other = pool.Spawn({}, made);
    EXPECT_NE(other, balloon);
    // The steps now add up to 0.6 s, past the delay.
    scheduler.Step(0.3);
    EXPECT_FALSE(balloon->GetNode().ActiveSelf());
    EXPECT_FALSE(pool.InUse(balloon));
}

} // namespace
