// Shapes in the plane, in their node's units. A collider joins the rigid body on its node or above it, or stands
// in a static body of its own. Change its shape, or the node's scale, and call Rebuild.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <vector>

class b2Body;
class b2Fixture;

namespace mibble::engine {

class PhysicsWorld;
class RigidBody;

enum class ColliderKind { Solid, Trigger };

struct ColliderMaterial {
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
};

class Collider : public Component {
public:
    ColliderKind Kind() const { return _kind; }
    void SetKind(ColliderKind kind) { _kind = kind, Rebuild(); }
    void SetMaterial(ColliderMaterial material) { _material = material, Rebuild(); }
    // The body it belongs to; none when it stands alone.
    RigidBody* AttachedBody() const { return _attached.Get(); }
    void Rebuild();

protected:
    // The outline in the node's own units: a polygon, or a circle when it has no points.
    struct Outline {
        std::vector<glm::vec2> polygon;
        glm::vec2 center{0};
        float radius = 0;
    };
    virtual Outline Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    void Create(PhysicsWorld& world);
    void Release();
    void Follow();

    ColliderKind _kind = ColliderKind::Solid;
    ColliderMaterial _material;
    Weak<PhysicsWorld> _world;
    Weak<RigidBody> _attached;
    b2Body* _body = nullptr;
    b2Fixture* _fixture = nullptr;
    bool _ownBody = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(glm::vec2 size, glm::vec2 offset = {0, 0}) : _size(size), _offset(offset) {}
    void SetSize(glm::vec2 size) { _size = size, Rebuild(); }

protected:
    Outline Shape() const override;

private:
    glm::vec2 _size, _offset;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, glm::vec2 offset = {0, 0}) : _radius(radius), _offset(offset) {}

protected:
    Outline Shape() const override { return {{}, _offset, _radius}; }

private:
    float _radius;
    glm::vec2 _offset;
};

// A convex outline of 3 to 8 points.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<glm::vec2> points);

protected:
    Outline Shape() const override { return {_points, {0, 0}, 0}; }

private:
    std::vector<glm::vec2> _points;
};

} // namespace mibble::engine
