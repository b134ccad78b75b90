// The cost of a frame of motion: tweens on a crowd of nodes, and a pile of bodies in the physics world.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <benchmark/benchmark.h>

using namespace mibble::engine;

namespace {

void TweensOnNodes(benchmark::State& state)
{
    Scene scene("Bench");
    std::vector<Node*> nodes;
    // All the nodes are direct children of the root, so a moving node carries no others with it.
    for (int i = 0; i < 1000; ++i)
        nodes.push_back(&scene.Root().AddChild("node"));
    TweenRunner runner;
    // Every fifth node is tweened, up to index 995. The loops never end, so the load is the same
    // in each iteration.
    for (int i = 0; i < 200; ++i)
        runner.Move(*nodes[std::size_t(i) * 5], {float(i), 1, 0}, 1.0, Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        runner.Update(1.0 / 60);
        // The 800 nodes that stand still are read too, so their share of the cost counts.
        for (Node* node : nodes)
            benchmark::DoNotOptimize(node->WorldMatrix());
    }
}
BENCHMARK(TweensOnNodes);

void FallingBodies(benchmark::State& state)
{
    Scene scene("Bench");
    auto& world = scene.Root().Add<PhysicsWorld>();
    Node& ground = scene.Root().AddChild("ground");
    ground.Add<BoxCollider>(glm::vec2(100, 1));
    for (int i = 0; i < 100; ++i) {
        Node& box = scene.Root().AddChild("box");
        // Five rows of twenty, one unit apart: box 45 starts at x = -5, y = 4.
        box.SetLocalPosition({float(i % 20) - 10, 2 + float(i / 20), 0});
        box.Add<RigidBody>();
        box.Add<BoxCollider>(glm::vec2(0.8f, 0.8f));
    }
    // The pile is not rebuilt between iterations. Each step goes on from the last, so the average
    // covers the fall and whatever follows it, and depends on how many steps are run.
    for (auto _ : state)
        world.Step(0.02);
}
BENCHMARK(FallingBodies);

} // namespace

BENCHMARK_MAIN();
