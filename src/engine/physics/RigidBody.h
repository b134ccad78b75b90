// A body in the physics world. Dynamic bodies move their node; static and kinematic ones follow it. Setting the
// node of a dynamic body moves the body there too (a dragged item).
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <vector>

class b2Body;

namespace mibble::engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

class RigidBody : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : _type(type) {}

    BodyType Type() const { return _type; }
    glm::vec2 Velocity() const;
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A sleeping body stands still until woken or touched.
    void SetSleeping(bool sleeping);

    b2Body* Body() const { return _body; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void Create(PhysicsWorld& world);
    void Destroy();
    // Before a step: follow the node where it moved. After: a dynamic body moves the node.
    void Push();
    void Pull();

    BodyType _type;
    glm::vec2 _velocity{0};
    float _angularVelocity = 0;
    Weak<PhysicsWorld> _world;
    b2Body* _body = nullptr;
    std::vector<Weak<Collider>> _colliders;
    glm::vec2 _written{0};
    float _writtenAngle = 0;
};

} // namespace mibble::engine
