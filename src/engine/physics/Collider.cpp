/*
 * Ties scene colliders to Box2D fixtures. Enabling only registers a collider with the world;
 * Create later builds the fixture, on the body of an enabled RigidBody at or above the node, or
 * else on a static body of its own. Release undoes either case and leaves the collider ready to be
 * created again, which is how Rebuild applies changes. Follow moves a body of its own along with
 * the node.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneTransform.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <stdexcept>

namespace mibble::engine {

void Collider::OnEnable() { _world = PhysicsWorld::Join(*this, &PhysicsWorld::_colliders); }

void Collider::OnDisable()
{
    // Release reaches the Box2D world through `_world`, so it runs before the collider leaves.
    Release();
    PhysicsWorld::Leave(*this, _world, &PhysicsWorld::_colliders);
}

// The world builds it again before its next step or pick.
void Collider::Rebuild() { Release(); }

void Collider::Create(PhysicsWorld& world)
{
    RigidBody* rigid = GetNode().GetInParent<RigidBody>();
    // The rigid body may not have been built yet, and the fixture needs its b2Body, so it is
    // created on demand here.
    if (rigid && rigid->ActiveAndEnabled()) {
        if (!rigid->_body)
            rigid->Create(world);
        _body = rigid->_body;
        _attached = rigid;
        rigid->_colliders.push_back(Weak<Collider>(this));
        _ownBody = false;
    } else {
        // A b2BodyDef is static unless told otherwise.
        b2BodyDef def;
        glm::vec2 p = detail::PlanePosition(GetNode());
        def.position.Set(p.x, p.y);
        def.angle = detail::PlaneAngle(GetNode());
        _body = world.World().CreateBody(&def);
        _ownBody = true;
    }

    // The outline goes through the node's world matrix into the body's frame, so scale and nesting count.
    const glm::mat4& m = GetNode().WorldMatrix();
    // Bodies have no scale, so it is worked into the points: on an unrotated node scaled by 2,
    // with the body at the same place, the corner (0.5, 0.5) becomes (1, 1).
    auto toBody = [&](glm::vec2 local) {
        glm::vec4 w = m * glm::vec4(local, 0, 1);
        b2Vec2 b = _body->GetLocalPoint({w.x, w.y});
        return b;
    };
    Outline outline = Shape();
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (outline.polygon.empty()) {
        circle.m_p = toBody(outline.center);
        glm::vec3 scale = GetNode().WorldScale();
        // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (1,
        // 3) gives 1.5. The absolute value keeps a mirrored node's radius positive.
        circle.m_radius = outline.radius * std::max(std::abs(scale.x), std::abs(scale.y));
        def.shape = &circle;
    } else {
        std::vector<b2Vec2> points;
        for (auto p : outline.polygon)
            points.push_back(toBody(p));
        polygon.Set(points.data(), static_cast<int>(points.size()));
        def.shape = &polygon;
    }
    def.friction = _material.friction;
    def.restitution = _material.bounciness;
    def.density = _material.density;
    def.isSensor = _kind == ColliderKind::Trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D copies the shape, so the local polygon and circle may end with this function.
    _fixture = _body->CreateFixture(&def);
}

void Collider::Release()
{
    // Once the world is gone the raw pointers are only forgotten. Destroying an own body takes its
    // fixture along; on a shared body only this fixture goes, and only while the rigid body still
    // exists. A second call finds no body and does nothing.
    if (_world && _body) {
        if (_ownBody)
            _world->World().DestroyBody(_body);
        else if (_fixture && _attached)
            _body->DestroyFixture(_fixture);
    }
    if (auto* rigid = _attached.Get())
        std::erase_if(rigid->_colliders, [this](const Weak<Collider>& c) { return c.Get() == this; });
    _body = nullptr;
    _fixture = nullptr;
    _attached.Reset();
}

void Collider::Follow()
{
    if (!_ownBody || !_body)
        return;
    glm::vec2 p = detail::PlanePosition(GetNode());
    float angle = detail::PlaneAngle(GetNode());
    // SetTransform also updates the body's place in collision detection, so it is skipped for a
    // node that has not moved.
    if (p.x != _body->GetPosition().x || p.y != _body->GetPosition().y || angle != _body->GetAngle())
        _body->SetTransform({p.x, p.y}, angle);
}

Collider::Outline BoxCollider::Shape() const
{
    // Size (2, 1) with offset (0.5, 0) spans (-0.5, -0.5) to (1.5, 0.5).
    glm::vec2 h = _size * 0.5f;
    return {{_offset + glm::vec2(-h.x, -h.y), _offset + glm::vec2(h.x, -h.y), _offset + glm::vec2(h.x, h.y), _offset + glm::vec2(-h.x, h.y)}, {0, 0}, 0};
}

PolygonCollider::PolygonCollider(std::vector<glm::vec2> points) : _points(std::move(points))
{
    // Checks the member because the parameter has already been moved from.
    if (_points.size() < 3 || _points.size() > b2_maxPolygonVertices)
        throw std::invalid_argument("a polygon collider takes 3 to 8 points");
}

} // namespace mibble::engine
