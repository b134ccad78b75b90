// One pointer as the games see it: a finger, or the mouse with id -1, in screen pixels from the top left.
#pragma once
#include <glm/vec3.hpp>

namespace mibble::services::input {

class InputPointer {
public:
    static constexpr int kMouseId = -1;

    InputPointer(glm::vec3 position, glm::vec3 delta, int id) : _position(position), _delta(delta), _id(id) {}

    int Id() const { return _id; }
    glm::vec3 Position() const { return _position; }
    // Movement since the previous frame; zero for down and up.
    glm::vec3 Delta() const { return _delta; }

private:
    glm::vec3 _position;
    glm::vec3 _delta;
    int _id;
};

} // namespace mibble::services::input
