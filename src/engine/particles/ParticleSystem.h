// Bursts and streams of small sprites drawn in one mesh per texture. Random choices come from the IRandom handed
// in, so a seeded run looks the same every time.
#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace mibble::engine {

class IRandom;

struct FloatRange {
    float min = 0, max = 0;
};

enum class SimulationSpace { Local, World };
struct ParticleBurst {
    double time = 0;
    int count = 10;
};

struct ParticleSettings {
    double duration = 1;
    bool loop = false;
    // Particles a second while emitting, besides the bursts.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 2};
    FloatRange size{0.2f, 0.2f};
    // Degrees, and degrees a second.
    FloatRange rotation{0, 0};
    FloatRange spin{0, 0};
    // Direction of travel in degrees (90 is up) and the spread around it.
    float direction = 90;
    float spread = 360;
    // Each particle starts with a colour between these two.
    Color colorA, colorB;
    // What size and colour become over a particle's life, as factors of its start.
    float endSizeFactor = 1;
    Color endColorFactor{1, 1, 1, 1};
    glm::vec2 gravity{0, 0};
    // Each particle takes one of these at random.
    std::vector<SpriteRef> sprites;
    SimulationSpace space = SimulationSpace::Local;
    std::size_t maxParticles = 1000;
};

struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float rotation;
    float spin;
    float size;
    Color color;
    float age;
    float lifetime;
    std::size_t sprite;
};

class ParticleSystem : public Drawable {
public:
    ParticleSystem(IRandom& random, ParticleSettings settings) : _random(random), _settings(std::move(settings)) {}

    const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }

    // Starts emitting from the beginning of the duration; particles already flying go on.
    void Play();
    void Stop();
    void Clear();
    bool Emitting() const { return _emitting; }
    // Holds every particle where it is, and the emission with them, until resumed.
    void SetPaused(bool paused) { _paused = paused; }
    bool Paused() const { return _paused; }
    // Emitting, or particles still alive.
    bool Busy() const { return _emitting || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }

    void Draw(Painter& painter, const glm::mat4& toPixels) override;

protected:
    void Update(double deltaSeconds) override;

private:
    void Emit(int count);

    IRandom& _random;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _paused = false;
    double _time = 0;
    double _owed = 0;
};

} // namespace mibble::engine
