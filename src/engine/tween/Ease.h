// The standard easing curves, mapping progress 0..1 to eased progress (0 at 0 and 1 at 1).
#pragma once
#include <optional>
#include <string_view>

namespace mibble::engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);
// The ease of that name ("OutBack"), for data files.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace mibble::engine
