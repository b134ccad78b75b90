// What a component on a collider's node implements to hear of touches and trigger overlaps.
#pragma once
#include <glm/vec2.hpp>

namespace mibble::engine {

class Collider;

struct Contact {
    Collider& self;
    Collider& other;
    // The first point of contact in the world; the colliders' centres' midpoint for a trigger.
    glm::vec2 point;
    // How fast the two met along the contact normal, in units per second.
    float relativeSpeed;
};

class ContactHandler {
public:
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}

protected:
    ~ContactHandler() = default;
};

} // namespace mibble::engine
