/*
 * The tests play a confetti system with a seeded random source and step it frame by frame,
 * checking that equal seeds give equal particles and that the system stays busy until its last
 * particle dies.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>

using namespace mibble::engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// A linear congruential generator whose unsigned arithmetic wraps modulo 2^64, so a seed fixes the
// whole sequence.
struct SeededRandom : IRandom {
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next() override { return state = state * 6364136223846793005ull + 1442695040888963407ull; }
    std::uint64_t state;
};

// One play emits for 1 s: 20 at the start, 10 more at 0.5 s and 30 per second throughout. Lives
// last 0.5 to 1 s, so everything is gone by 2 s.
ParticleSettings Confetti()
{
    ParticleSettings s;
    s.duration = 1;
    s.bursts = {{0, 20}, {0.5, 10}};
    s.rate = 30;
    s.lifetime = {0.5f, 1.0f};
    s.speed = {1, 3};
    s.gravity = {0, -10};
    s.space = SimulationSpace::World;
    return s;
}

struct Fixture {
    Scheduler scheduler;
    Scene scene{"Test"};
    // Declared before the particle system, which is handed this source when it is built.
    SeededRandom random;
    ParticleSystem& particles;
    explicit Fixture(std::uint64_t seed)
        : random(seed), particles(scene.Root().AddChild("confetti").Add<ParticleSystem>(random, Confetti()))
    {
    }
    void Run(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            scheduler.Step(kFrame);
            scene.Update(kFrame);
        }
    }
};

TEST(Particles, BurstsAndRateEmitTheSameWayForTheSameSeed)
{
    Fixture a(7), b(7), c(8);
    for (auto* f : {&a, &b, &c})
        f->particles.Play();
    // The burst at time 0 comes out within Play, before any frame runs.
    EXPECT_EQ(a.particles.Particles().size(), 20u);
    for (auto* f : {&a, &b, &c})
        f->Run(0.3);
    ASSERT_EQ(a.particles.Particles().size(), b.particles.Particles().size());
    // After 0.3 s the rate has added about 9 to the first 20, and none has reached the shortest
    // life of 0.5 s.
    EXPECT_GT(a.particles.Particles().size(), 25u);
    for (std::size_t i = 0; i < a.particles.Particles().size(); ++i)
        EXPECT_EQ(a.particles.Particles()[i].position, b.particles.Particles()[i].position);
    EXPECT_NE(a.particles.Particles()[0].position, c.particles.Particles()[0].position);
}

TEST(Particles, GravityPullsThemDownAndTheSystemIsBusyUntilTheLastOneDies)
{
    Fixture f(1);
    f.particles.Play();
    // Stopping at 0.45 s stays ahead of both the second burst and the first death. Gravity has by
    // then taken 4.5 from the vertical speed of the first 20.
    f.Run(0.45);
    float meanVy = 0;
    for (auto& p : f.particles.Particles())
        meanVy += p.velocity.y;
    EXPECT_LT(meanVy / float(f.particles.Particles().size()), -2.0f);
    // At 1.05 s emission has ended, but particles born near the end still live. At 2.05 s even the
    // longest life is over.
    f.Run(0.6);
    EXPECT_FALSE(f.particles.Emitting());
    EXPECT_TRUE(f.particles.Busy());
    f.Run(1.0);
    EXPECT_FALSE(f.particles.Busy());
    EXPECT_TRUE(f.particles.Particles().empty());

    f.particles.Play();
    f.particles.Stop();
    // Stop ends the emission and Clear removes the burst that Play has just emitted; living
    // particles alone would keep the system busy.
    f.particles.Clear();
    EXPECT_FALSE(f.particles.Busy());
}

} // namespace
