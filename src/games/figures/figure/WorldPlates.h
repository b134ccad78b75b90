// The pack's white plates for shapes drawn in the world, nine-sliced so that corners keep their round.
#pragma once
#include "engine/render/Color.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class Node;
class Pictures;
class SpriteRenderer;
} // namespace mibble::engine

namespace mibble::games::figures {

// A rounded plate of `size` world units on `node`, tinted `color`, with corners of 0.4 units.
engine::SpriteRenderer& AddWorldPlate(engine::Node& node, engine::Pictures& pictures, glm::vec2 size, engine::Color color);

} // namespace mibble::games::figures
