// The burst of sparkles a shape gives when it is knocked or found.
#pragma once

namespace mibble::engine {
class IRandom;
class Node;
class ParticleSystem;
class Pictures;
} // namespace mibble::engine

namespace mibble::games::figures {

// `unit` is one world unit in the node's own units: 1 in the world, 100 on a canvas.
engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Pictures& pictures, engine::IRandom& random, float unit);

} // namespace mibble::games::figures
