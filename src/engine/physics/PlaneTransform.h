// A node's place in the plane, as the physics world sees it: position and turn about z.
#pragma once
#include "engine/scene/Node.h"

#include <cmath>
#include <glm/vec2.hpp>

namespace mibble::engine::detail {

inline glm::vec2 PlanePosition(const Node& node)
{
    glm::vec3 p = node.WorldPosition();
    return {p.x, p.y};
}

// Radians.
inline float PlaneAngle(const Node& node)
{
    const glm::mat4& m = node.WorldMatrix();
    return std::atan2(m[0][1], m[0][0]);
}

} // namespace mibble::engine::detail
