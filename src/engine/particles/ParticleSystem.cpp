/*
 * Emits, moves and draws short-lived sprites. Play starts the emission clock, and each Update
 * first ages and moves the living particles, then removes the expired ones, and only then emits
 * new ones, which therefore appear once at their starting point. Emit fixes a particle's random
 * choices at birth; Draw derives its current size and colour from its age and gathers the quads
 * into one mesh per texture.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/ports/Clock.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>
#include <map>

namespace mibble::engine {

void ParticleSystem::Play()
{
    _emitting = true;
    _time = 0;
    _owed = 0;
    // Update fires bursts later than its previous time, so one at time 0 would be missed in the
    // first run if it were not emitted here.
    for (auto& burst : _settings.bursts)
        if (burst.time <= 0)
            Emit(burst.count);
    MarkChanged();
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear()
{
    _particles.clear();
    MarkChanged();
}

void ParticleSystem::Emit(int count)
{
    const auto& s = _settings;
    const glm::mat4& world = GetNode().WorldMatrix();
    // Particles beyond maxParticles are dropped, not postponed. The order of the random draws
    // below is part of the result: adding or moving one changes what a given seed produces.
    for (int i = 0; i < count && _particles.size() < s.maxParticles; ++i) {
        Particle p{};
        float angle = glm::radians(s.direction + _random.Range(-0.5f, 0.5f) * s.spread);
        float speed = _random.Range(s.speed.min, s.speed.max);
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        p.position = {0, 0};
        if (s.space == SimulationSpace::World) {
            p.position = glm::vec2(world * glm::vec4(0, 0, 0, 1));
            // The w of 0 leaves out the node's translation, so the velocity is only turned and
            // scaled, while the position above takes the w of 1 and is moved as well.
            p.velocity = glm::vec2(world * glm::vec4(p.velocity, 0, 0));
        }
        p.rotation = _random.Range(s.rotation.min, s.rotation.max);
        p.spin = _random.Range(s.spin.min, s.spin.max);
        p.size = _random.Range(s.size.min, s.size.max);
        p.color = Color::Lerp(s.colorA, s.colorB, static_cast<float>(_random.Uniform()));
        p.lifetime = _random.Range(s.lifetime.min, s.lifetime.max);
        // With a single sprite no random number is drawn. An empty list also gives 0, which Draw
        // never looks up because it returns first.
        p.sprite = s.sprites.size() > 1 ? static_cast<std::size_t>(_random.Range(0, static_cast<int>(s.sprites.size()))) : 0;
        _particles.push_back(p);
    }
}

void ParticleSystem::Update(double deltaSeconds)
{
    if (_paused)
        return;
    const auto& s = _settings;
    float dt = static_cast<float>(deltaSeconds);
    bool had = !_particles.empty();
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += s.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting) {
        double before = _time;
        _time += deltaSeconds;
        // The window excludes its start and includes its end, so a burst on the border of two
        // updates fires once.
        for (auto& burst : s.bursts)
            if (burst.time > before && burst.time <= _time && burst.time < s.duration)
                Emit(burst.count);
        // Carries the fraction over, so the rate holds at any frame length: 10 a second with steps
        // of 0.25 s owes 2.5, emits 2 and keeps 0.5, then owes 3 and emits 3.
        _owed += s.rate * deltaSeconds;
        int whole = static_cast<int>(_owed);
        _owed -= whole;
        Emit(whole);
        if (_time >= s.duration) {
            if (s.loop) {
                // Keeps the overshoot: with a duration of 1, a time of 1.25 becomes 0.25, and
                // bursts at 0 to 0.25 of the new round fire now.
                _time = std::fmod(_time, s.duration);
                for (auto& burst : s.bursts)
                    if (burst.time <= _time)
                        Emit(burst.count);
            } else {
                _emitting = false;
            }
        }
    }
    // `had` covers the update in which the last particle expires, which still has to be redrawn
    // without it.
    if (had || !_particles.empty())
        MarkChanged();
}

void ParticleSystem::Draw(Painter& painter, const glm::mat4& toPixels)
{
    const auto& s = _settings;
    if (_particles.empty() || s.sprites.empty())
        return;
    // World particles are already in world coordinates, so the inverse takes them back to the
    // node's frame, where `toPixels` starts.
    glm::mat4 m = s.space == SimulationSpace::World ? toPixels * glm::inverse(GetNode().WorldMatrix()) : toPixels;

    struct Batch {
        std::vector<glm::vec2> positions, uvs;
        std::vector<Color> colors;
        std::vector<int> indices;
    };
    std::map<ITexture*, Batch> batches;
    for (auto& p : _particles) {
        const Sprite& sprite = *s.sprites[p.sprite];
        if (!sprite.texture)
            continue;
        Size texture = sprite.texture->PixelSize();
        if (texture.width <= 0 || texture.height <= 0)
            continue;
        Batch& batch = batches[sprite.texture.get()];
        // A lifetime of 0 counts as fully lived, which avoids the division.
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // Size 0.2 with an end factor of 0.5 gives, at half its life, 0.1 * 0.75 = 0.075.
        float half = 0.5f * p.size * (1 + (s.endSizeFactor - 1) * life);
        Color color = Tint() * p.color * Color::Lerp(Color{}, s.endColorFactor, life);
        float a = glm::radians(p.rotation);
        // `y` is `x` turned by a quarter, so the two span a rotated square.
        glm::vec2 x = glm::vec2(std::cos(a), std::sin(a)) * half, y = glm::vec2(-x.y, x.x);
        glm::vec2 uv0{sprite.rect.x / float(texture.width), sprite.rect.y / float(texture.height)};
        glm::vec2 uv1{(sprite.rect.x + sprite.rect.z) / float(texture.width), (sprite.rect.y + sprite.rect.w) / float(texture.height)};
        // Indices count from the vertices already in this batch, so it must be read before the
        // corners are added.
        int base = static_cast<int>(batch.positions.size());
        batch.positions.insert(batch.positions.end(), {p.position - x - y, p.position + x - y, p.position + x + y, p.position - x + y});
        // Texture rows run downwards, so the bottom of the quad takes the bottom of the region.
        batch.uvs.insert(batch.uvs.end(), {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}});
        batch.colors.insert(batch.colors.end(), 4, color);
        batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    for (auto& [texture, batch] : batches)
        painter.Mesh(m, batch.positions, batch.uvs, batch.colors, batch.indices, texture);
}

} // namespace mibble::engine
