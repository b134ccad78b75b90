/*
 * These tests build small scenes with a physics world on the root node and advance them with fixed
 * updates of 0.02 s. They check falling and resting bodies, trigger and contact callbacks, nodes
 * moved by hand, sleeping bodies, and picking a collider by a point. Results are read from the
 * nodes' positions and from a recorder component placed beside the collider.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

constexpr double kStep = 0.02;

struct World {
    Scene scene{"Test"};
    PhysicsWorld& physics = scene.Root().Add<PhysicsWorld>();
    void Run(double seconds)
    {
        // The slack keeps rounding in the summed time from adding a step, so Run(kStep) is exactly
        // one.
        for (double t = 0; t < seconds - 1e-9; t += kStep)
            scene.FixedUpdate(kStep);
    }
    Node& Ground()
    {
        Node& ground = scene.Root().AddChild("ground");
        ground.SetLocalPosition({0, -1, 0});
        // Box sizes are full widths: centred at y = -1 and 1 high, the ground has its top at -0.5.
        // A box of height 1 therefore rests with its centre at 0.
        ground.Add<BoxCollider>(glm::vec2(20, 1));
        return ground;
    }
};

// Counts what reaches the components of a node.
struct Recorder : Component, ContactHandler {
    int contactEnter = 0, contactExit = 0, triggerEnter = 0, triggerExit = 0;
    float fastest = 0;
    std::string lastOther;
    // Keeps the highest impact speed over all contacts, but just the name of the latest partner.
    void OnContactEnter(const Contact& c) override { ++contactEnter, fastest = std::max(fastest, c.relativeSpeed), lastOther = c.other.GetNode().Name(); }
    void OnContactExit(const Contact&) override { ++contactExit; }
    void OnTriggerEnter(const Contact& c) override { ++triggerEnter, lastOther = c.other.GetNode().Name(); }
    void OnTriggerExit(const Contact&) override { ++triggerExit; }
};

TEST(Physics, ABodyFallsOntoAStaticBoxAndComesToRest)
{
    World world;
    world.Ground();
    Node& box = world.scene.Root().AddChild("box");
    box.SetLocalPosition({0, 4, 0});
    box.Add<RigidBody>();
    box.Add<BoxCollider>(glm::vec2(1, 1));
    auto& recorder = box.Add<Recorder>();
    world.Run(0.5);
    EXPECT_LT(box.WorldPosition().y, 3.0f);
    world.Run(3.0);
    EXPECT_NEAR(box.WorldPosition().y, 0.0f, 0.05f);
    EXPECT_NEAR(box.Get<RigidBody>()->Velocity().y, 0.0f, 0.05f);
    // A single enter means that the settling box never left the ground and touched it again.
    EXPECT_EQ(recorder.contactEnter, 1);
    EXPECT_EQ(recorder.lastOther, "ground");
    // The reported speed is that of the impact, not the near-zero speed left at rest.
    EXPECT_GT(recorder.fastest, 5.0f);
}

TEST(Physics, TriggersFireEnterAndExitOnceAndNodesDriveKinematicBodies)
{
    World world;
    Node& zone = world.scene.Root().AddChild("zone");
    zone.Add<BoxCollider>(glm::vec2(2, 2)).SetKind(ColliderKind::Trigger);
    auto& zoneRecorder = zone.Add<Recorder>();

    Node& item = world.scene.Root().AddChild("item");
    item.SetLocalPosition({-5, 0, 0});
    item.Add<RigidBody>(BodyType::Dynamic);
    item.Add<CircleCollider>(0.25f);
    auto& itemRecorder = item.Add<Recorder>();
    // The item has a dynamic body and is left to itself for a moment. Setting its position below
    // then puts it back at y = 0.
    world.Run(0.1);
    // A dragged item: its node is set by hand and its body follows.
    for (float x = -5; x <= 5; x += 0.25f) {
        // Steps of 0.25 are exact in binary floating point, so the loop does reach 5. The zone
        // spans -1 to 1 and the item has a radius of 0.25, so they overlap from about x = -1.25 to
        // 1.25, one enter and one exit for the whole drag.
        item.SetLocalPosition({x, 0, 0});
        world.Run(kStep);
        // The position set by hand must survive the step; the body may not pull its node
        // elsewhere.
        EXPECT_FLOAT_EQ(item.WorldPosition().x, x);
    }
    EXPECT_EQ(zoneRecorder.triggerEnter, 1);
    EXPECT_EQ(zoneRecorder.triggerExit, 1);
    EXPECT_EQ(zoneRecorder.lastOther, "item");
    EXPECT_EQ(itemRecorder.triggerEnter, 1);
    EXPECT_EQ(itemRecorder.triggerExit, 1);
    // A trigger reports overlaps through the trigger callbacks and never as contacts.
    EXPECT_EQ(zoneRecorder.contactEnter, 0);
}

TEST(Physics, SleepHoldsABodyStillUntilWoken)
{
    World world;
    world.Ground();
    Node& box = world.scene.Root().AddChild("box");
    box.SetLocalPosition({0, 3, 0});
    auto& body = box.Add<RigidBody>();
    box.Add<BoxCollider>(glm::vec2(1, 1));
    body.SetSleeping(true);
    world.Run(1.0);
    // Without the sleep the box would have fallen during this second.
    EXPECT_FLOAT_EQ(box.WorldPosition().y, 3);
    body.SetSleeping(false);
    world.Run(1.0);
    EXPECT_LT(box.WorldPosition().y, 2.9f);
}

TEST(Physics, PickingGivesTheTopColliderAndWhereOnItsSpriteThePointFell)
{
    World world;
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 200, 100};
    sprite->texture = nullptr;
    Node& back = world.scene.Root().AddChild("back");
    back.Add<BoxCollider>(glm::vec2(4, 4));
    Node& front = world.scene.Root().AddChild("front");
    // The lower z puts this node on top of the one behind it where they overlap.
    front.SetLocalPosition({1, 0, -1});
    front.SetLocalScale(2);
    front.Add<SpriteRenderer>().SetSprite(sprite); // 2 x 1 units, doubled by the scale
    front.Add<PolygonCollider>(std::vector<glm::vec2>{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}});

    // The front sprite is 4 x 2 in the world, from x = -1 to 3 and y = -1 to 1. The point gives u
    // = (2 + 1) / 4 = 0.75 and v = (0.5 + 1) / 2 = 0.75, with v growing upwards.
    auto hit = world.physics.Pick({2, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &front);
    ASSERT_TRUE(hit->uv);
    EXPECT_NEAR(hit->uv->x, 0.75f, 1e-4);
    EXPECT_NEAR(hit->uv->y, 0.75f, 1e-4);

    // Left of the front's edge at -1 but within the back box, which reaches to -2. That node has
    // no sprite, so the hit carries no uv.
    hit = world.physics.Pick({-1.5f, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->GetNode(), &back);
    EXPECT_FALSE(hit->uv);
    EXPECT_FALSE(world.physics.Pick({10, 10}));

    front.Get<PolygonCollider>()->SetEnabled(false);
    // With the front collider disabled the pick falls through to the back. Its box ends exactly at
    // x = 2, so a point on the edge counts as a hit.
    EXPECT_EQ(&world.physics.Pick({2, 0.5f}).value().collider->GetNode(), &back);
    front.Destroy();
    // The destroyed node is cleared away at the end of the frame, after which its collider must no
    // longer be found, even at its former centre.
    world.scene.EndFrame();
    EXPECT_EQ(&world.physics.Pick({1, 0}).value().collider->GetNode(), &back);
}

} // namespace
