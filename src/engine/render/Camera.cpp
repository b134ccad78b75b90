/*
 * Builds one matrix from world units to screen pixels, which WorldToScreen applies and
 * ScreenToWorld inverts, so the two conversions agree.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Node.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace mibble::engine {

glm::mat4 Camera::WorldToPixels(Size screen) const
{
    float unit = screen.height / (2.0f * _size);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(screen.width / 2.0f, screen.height / 2.0f, 0));
    m = glm::scale(m, glm::vec3(unit, -unit, 1));
    // The camera's own turn and position, but never its scale, move the world.
    glm::mat4 placed = glm::translate(glm::mat4(1.0f), GetNode().WorldPosition());
    placed = glm::rotate(placed, glm::radians(GetNode().LocalRotation().z), glm::vec3(0, 0, 1));
    // Applied right to left: undo the camera's placement, scale and flip y, then centre. With size
    // 5, an 800 x 1000 screen and an unturned camera at the origin, (1, 2) lands on pixel (500,
    // 300).
    return m * glm::inverse(placed);
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world, Size screen) const
{
    glm::vec4 p = WorldToPixels(screen) * glm::vec4(world, 1);
    return {p.x, p.y};
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 pixels, Size screen) const
{
    glm::vec4 p = glm::inverse(WorldToPixels(screen)) * glm::vec4(pixels, 0, 1);
    return {p.x, p.y, 0};
}

} // namespace mibble::engine
