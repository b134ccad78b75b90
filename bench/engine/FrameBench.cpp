// The cost of one frame with no drawing: 1,000 nodes, 200 of them tweened, and 200 tasks waiting on the clock.
#include "support/StillClock.h"
#include "engine/app/Engine.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"

#include <benchmark/benchmark.h>

using namespace mibble::engine;

namespace {

using mibble::test_support::StillClock;

// Turning its node a little on every update keeps the node's transform changing, so there are
// fresh matrices to work out each frame.
class Spinner final : public Component {
protected:
    void Update(double dt) override { GetNode().SetLocalRotation(GetNode().LocalRotation() + glm::vec3(0, 0, float(dt))); }
};

// Never returns: each time the delay ends it asks for another, so the number of waiting tasks
// stays the same however long the benchmark runs.
Task<> Breathe(double period)
{
    for (;;)
        co_await Delay(period);
}

Task<> LoadBench(Engine* engine) { co_await engine->Scenes().Load("Bench", LoadMode::Single); }

void Frame(benchmark::State& state)
{
    StillClock clock;
    Engine engine(clock, nullptr, nullptr);
    engine.Scenes().Register("Bench", [](Scene*) -> Task<> { co_return; });
    TaskScope scope;
    scope.Start(LoadBench(&engine));
    // The load has to finish within this one frame, since the result of Find is dereferenced
    // straight after it.
    engine.Frame(1.0 / 60);
    Scene& scene = *engine.Scenes().Find("Bench");
    std::vector<Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        // Every tenth node hangs from the root and the nine after it hang from that one: for i =
        // 37 the parent is nodes[30]. That makes 100 groups, two levels deep.
        Node& parent = i % 10 == 0 ? scene.Root() : *nodes[std::size_t(i / 10) * 10];
        nodes.push_back(&parent.AddChild("node"));
        if (i % 5 == 0)
            nodes.back()->Add<Spinner>();
    }
    TweenRunner runner;
    // Declared after the runner, tick is destroyed before it, while the runner its callback refers
    // to still exists.
    auto tick = engine.OnFrame(FramePhase::Update, [&runner](double dt) { runner.Update(dt); });
    // Node i * 5 is also one that carries a Spinner, so 200 nodes both move and turn, and half of
    // them are group parents that carry nine children along. Endless loops keep all the tweens
    // alive, and durations of 1 to 7 seconds keep them from turning back together.
    for (int i = 0; i < 200; ++i)
        runner.Move(*nodes[std::size_t(i) * 5], {float(i), 1, 0}, 1.0 + i % 7, Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    // Periods run from 0.5 to 1.7 seconds in 13 steps, which spreads the wake-ups over many
    // frames.
    for (int i = 0; i < 200; ++i)
        scope.Start(Breathe(0.5 + (i % 13) * 0.1));
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        // Nothing is drawn, so the loop itself asks for each world matrix, as drawing would.
        for (Node* node : nodes)
            benchmark::DoNotOptimize(node->WorldMatrix());
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
