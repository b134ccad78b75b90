/*
 * Ties a node to a Box2D body. Enabling only enters the world's list; the Box2D body comes with
 * the world's next build, and while there is none the fields hold the velocities it will start
 * with. Around a step, Push carries the node's place in and Pull carries a dynamic body's result
 * out.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneTransform.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

namespace mibble::engine {

namespace {
b2BodyType ToBox2D(BodyType type)
{
    switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}
} // namespace

void RigidBody::OnEnable() { _world = PhysicsWorld::Join(*this, &PhysicsWorld::_bodies); }

void RigidBody::OnDisable()
{
    Destroy();
    PhysicsWorld::Leave(*this, _world, &PhysicsWorld::_bodies);
}

void RigidBody::Create(PhysicsWorld& world)
{
    b2BodyDef def;
    def.type = ToBox2D(_type);
    glm::vec2 p = detail::PlanePosition(GetNode());
    def.position.Set(p.x, p.y);
    def.angle = detail::PlaneAngle(GetNode());
    def.linearVelocity.Set(_velocity.x, _velocity.y);
    def.angularVelocity = _angularVelocity;
    _body = world.World().CreateBody(&def);
    _written = p;
    _writtenAngle = def.angle;
}

void RigidBody::Destroy()
{
    if (!_body)
        return;
    _velocity = Velocity();
    _angularVelocity = glm::radians(AngularVelocity());
    // Its colliders are built again on their own next time, alone or on another body.
    auto colliders = std::move(_colliders);
    _colliders.clear();
    for (auto& collider : colliders)
        if (collider)
            collider->Release();
    // This destroys the fixtures too, so the colliders had to release theirs first. If the world
    // is gone, its bodies went with it.
    if (_world)
        _world->World().DestroyBody(_body);
    _body = nullptr;
}

void RigidBody::Push()
{
    glm::vec2 p = detail::PlanePosition(GetNode());
    float angle = detail::PlaneAngle(GetNode());
    bool moved = p != _written || angle != _writtenAngle;
    if (_type != BodyType::Dynamic || moved)
        _body->SetTransform({p.x, p.y}, angle);
    // Moving a Box2D body does not wake it, and Pull skips a sleeping one.
    if (moved)
        _body->SetAwake(true);
}

void RigidBody::Pull()
{
    if (_type != BodyType::Dynamic || !_body->IsAwake())
        return;
    const b2Vec2& p = _body->GetPosition();
    Node& node = GetNode();
    glm::vec3 world = node.WorldPosition();
    node.SetWorldPosition({p.x, p.y, world.z});
    if (!_body->IsFixedRotation()) {
        float parent = node.Parent() ? detail::PlaneAngle(*node.Parent()) : 0;
        glm::vec3 r = node.LocalRotation();
        // Box2D's angle is in the world: 90 degrees under a parent turned by 30 is stored as 60.
        node.SetLocalRotation({r.x, r.y, glm::degrees(_body->GetAngle() - parent)});
    }
    // Read back from the node, since the trip through its transform may round; Push compares
    // exactly and would take a difference for a move.
    _written = detail::PlanePosition(node);
    _writtenAngle = detail::PlaneAngle(node);
}

glm::vec2 RigidBody::Velocity() const
{
    if (!_body)
        return _velocity;
    const b2Vec2& v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

float RigidBody::AngularVelocity() const { return glm::degrees(_body ? _body->GetAngularVelocity() : _angularVelocity); }

void RigidBody::SetAngularVelocity(float degreesPerSecond)
{
    _angularVelocity = glm::radians(degreesPerSecond);
    if (_body)
        _body->SetAngularVelocity(_angularVelocity);
}

void RigidBody::SetSleeping(bool sleeping)
{
    // Sleep has no field to wait in, so the body is built at once; without a world the call does
    // nothing.
    if (!_body && _world)
        _world->Build();
    if (_body)
        _body->SetAwake(!sleeping);
}

} // namespace mibble::engine
