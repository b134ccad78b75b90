// The word stages' bursts of joy, in canvas units and the palette's colours.
#pragma once
#include "engine/particles/ParticleSystem.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

// Confetti that bursts from its node and falls; played on demand.
engine::ParticleSystem& AddConfetti(engine::Node& node, engine::Container& container);
// A short spray of sparkles and stars, smaller than the confetti, for a single good move.
engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Container& container);

} // namespace mibble::games::words
