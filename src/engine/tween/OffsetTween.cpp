/*
 * Computes an offset from eased progress alone and adds it to the start value read in Begin. No
 * state carries over between frames, so seeking back or skipping ahead gives the same offset for
 * the same time. A shake's points come from hashing the seed with the point's index, so equal
 * seeds repeat the same shake.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mibble::engine {

namespace {
std::uint64_t Mix64(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
// The top 24 bits, which a float holds exactly, are scaled to 0..2 and shifted to -1 up to just
// under 1.
float Signed(std::uint64_t bits) { return float(bits >> 40) / float(1 << 23) - 1.0f; }
} // namespace

OffsetTween::OffsetTween(OffsetKind kind, Getter get, Setter set, glm::vec3 strength, double duration, int vibrato,
                         float elasticity, std::uint64_t seed, std::optional<std::weak_ptr<void>> target)
    : Tween(duration, std::move(target)), _kind(kind), _get(std::move(get)), _set(std::move(set)), _strength(strength),
      _vibrato(std::max(1, vibrato)), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)), _seed(seed)
{
    UseEase(kind == OffsetKind::Punch ? Ease::Linear : Ease::OutQuad);
}

glm::vec3 OffsetTween::ShakePoint(int index) const
{
    // Zero points at both ends also cover index + 1 running past the last point when p is 1.
    if (index <= 0 || index >= _vibrato * 2)
        return glm::vec3(0.0f);
    std::uint64_t h = Mix64(_seed * 1315423911ull + std::uint64_t(index));
    return _strength * glm::vec3(Signed(h), Signed(Mix64(h)), Signed(Mix64(h + 1)));
}

glm::vec3 OffsetTween::Offset(float p) const
{
    p = std::clamp(p, 0.0f, 1.0f);
    float fade = 1.0f - p;
    if (_kind == OffsetKind::Punch) {
        float wave = std::sin(p * std::numbers::pi_v<float> * 2.0f * float(_vibrato));
        // Only the swing past the start is scaled, so an elasticity of 0 removes it.
        if (wave < 0)
            wave *= _elasticity;
        return _strength * wave * fade;
    }
    // A shake jumps between random points, two per swing, and settles as it fades.
    float position = p * float(_vibrato * 2);
    // With a vibrato of 10, p = 0.125 gives position 2.5, halfway between points 2 and 3.
    int index = static_cast<int>(position);
    glm::vec3 a = ShakePoint(index), b = ShakePoint(index + 1);
    return (a + (b - a) * (position - float(index))) * fade;
}

void OffsetTween::Apply(double local, int)
{
    _set(_start + Offset(Eased(local)));
}

} // namespace mibble::engine
