/*
 * Computes every curve from ten in-curves: Out and InOut are mirrored from them. Evaluate splits
 * the enum value into family and kind by division, and ParseEase builds the value back from a
 * name. Both rely on the enum and the two family arrays keeping the same order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mibble::engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas joined end to end; each later branch shifts t to its own centre first. At t =
// 1/2.75 the first gives 1 and the second 0.25 + 0.75, so they meet.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d)
        return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d)
        return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The second half is the first turned about (0.5, 0.5). InQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power alone would give about 0.001 at 0, hence the separate case.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Dips to about -0.1 near t = 0.42, so eased values can leave 0..1.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InElastic(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }

using Curve = float (*)(float);
// In-curves by family, in the order of the enum.
constexpr std::array<Curve, 10> kFamilies{InSine, InQuad, InCubic, InQuart, InQuint, InExpo, InCirc, InBack, InElastic, InBounce};
constexpr std::array<std::string_view, 10> kFamilyNames{"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"};

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;
    // Linear holds value 0, so the families start at 1. OutBack is 23: index 22 gives family 7
    // (InBack) and kind 1 (Out).
    int index = static_cast<int>(ease) - 1;
    Curve in = kFamilies[static_cast<std::size_t>(index / 3)];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return Out(in, t);
    default:
        return InOut(in, t);
    }
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    constexpr std::array<std::string_view, 3> kKinds{"In", "Out", "InOut"};
    // The length test keeps "InOutSine" from matching as "In" plus "Sine".
    for (std::size_t family = 0; family < kFamilyNames.size(); ++family)
        for (std::size_t kind = 0; kind < kKinds.size(); ++kind)
            if (name.size() == kKinds[kind].size() + kFamilyNames[family].size() && name.starts_with(kKinds[kind]) &&
                name.ends_with(kFamilyNames[family]))
                return static_cast<Ease>(1 + family * 3 + kind);
    return std::nullopt;
}

} // namespace mibble::engine
