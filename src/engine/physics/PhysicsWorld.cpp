/*
 * Keeps a Box2D world and the scene's nodes in step, and finds what lies under a point. A step
 * builds the bodies and fixtures still missing, takes over the nodes' places, lets Box2D solve,
 * and writes the results back. Contacts wait in one queue, shared by the listener and the
 * dispatch, until the nodes are up to date. A pick builds and follows like a step but lets no time
 * pass.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace mibble::engine {

namespace {
Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }
} // namespace

// Box2D reports touches inside its step, when nothing may change the world: they are kept and raised after it.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(std::vector<Event>& events) : _events(events) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool begin)
    {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        bool trigger = fa->IsSensor() || fb->IsSensor();
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // A sensor contact has no manifold points, nor has one that has just separated, so the
        // midpoint of the two bodies' centres of mass stands in.
        b2Vec2 point = contact->GetManifold()->pointCount > 0 && !trigger
                           ? manifold.points[0]
                           : 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
        // Without a manifold a trigger has no normal, so it takes the whole relative speed: (3, 4)
        // gives 5, where a touch with normal (0, 1) gives 4.
        float speed = trigger ? (vb - va).Length() : std::abs(b2Dot(vb - va, manifold.normal));
        _events.push_back({Weak<Collider>(ColliderOf(fa)), Weak<Collider>(ColliderOf(fb)), {point.x, point.y}, speed, begin, trigger});
    }
    std::vector<Event>& _events;
};

PhysicsWorld::PhysicsWorld(glm::vec2 gravity)
    : _world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))), _listener(std::make_unique<Listener>(_events))
{
    _world->SetContactListener(_listener.get());
}

PhysicsWorld::~PhysicsWorld()
{
    // The listener is declared after the world and so destroyed before it; detaching it leaves the
    // world no dangling pointer.
    _world->SetContactListener(nullptr);
}

void PhysicsWorld::LogNoWorld(const Node& node) { Log::Error("{} has physics but no physics world above it", node.Name()); }

void PhysicsWorld::Build()
{
    // Bodies come before colliders, so that a collider on a body finds it built. What exists
    // already is skipped, so calling this again builds nothing twice.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (RigidBody* body = _bodies[i].Get(); body && !body->_body)
            body->Create(*this);
    for (std::size_t i = 0; i < _colliders.size(); ++i)
        if (Collider* collider = _colliders[i].Get(); collider && !collider->_fixture)
            collider->Create(*this);
}

void PhysicsWorld::Step(double seconds)
{
    Build();
    for (auto& body : _bodies)
        if (body && body->_body)
            body->Push();
    for (auto& collider : _colliders)
        if (collider)
            collider->Follow();
    _world->Step(static_cast<float>(seconds), 8, 3);
    for (auto& body : _bodies)
        if (body && body->_body)
            body->Pull();
    Dispatch();
}

void PhysicsWorld::Dispatch()
{
    // A handler that disables a body makes Box2D report ended contacts straight into _events, so
    // the loop runs over its own list and the new ones wait for the next step.
    auto events = std::move(_events);
    _events.clear();
    for (auto& event : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).Get();
            Collider* other = (side == 0 ? event.b : event.a).Get();
            // Checked again for the second side, as the first side's handlers may have destroyed
            // either collider.
            if (!self || !other)
                break;
            Contact contact{*self, *other, event.point, event.speed};
            std::vector<Node*> nodes{&self->GetNode()};
            // A body on another node hears of its colliders' contacts too; when both share a node,
            // that node is told once.
            if (RigidBody* body = self->AttachedBody(); body && &body->GetNode() != nodes[0])
                nodes.push_back(&body->GetNode());
            for (Node* node : nodes)
                for (auto& component : node->Components()) {
                    auto* handler = dynamic_cast<ContactHandler*>(component.get());
                    if (!handler || !component->ActiveAndEnabled())
                        continue;
                    if (event.trigger)
                        event.begin ? handler->OnTriggerEnter(contact) : handler->OnTriggerExit(contact);
                    else
                        event.begin ? handler->OnContactEnter(contact) : handler->OnContactExit(contact);
                }
        }
    }
}

std::optional<PickHit> PhysicsWorld::Pick(glm::vec2 worldPoint)
{
    Build();
    for (auto& collider : _colliders)
        if (collider)
            collider->Follow();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* fixture) override
        {
            // The query reports fixtures whose bounding boxes overlap, so the exact shape is
            // tested here.
            if (fixture->TestPoint(point))
                found.push_back(ColliderOf(fixture));
            return true;
        }
    } query;
    query.point = {worldPoint.x, worldPoint.y};
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(0.001f, 0.001f);
    box.upperBound = query.point + b2Vec2(0.001f, 0.001f);
    _world->QueryAABB(&query, box);
    if (query.found.empty())
        return std::nullopt;

    // The same order as drawing: a higher sorting order, then a smaller z, is drawn later and so on top.
    auto order = [](Collider* c) {
        auto* drawable = c->GetNode().Get<Drawable>();
        return std::pair(drawable ? drawable->SortingOrder() : 0, -c->GetNode().WorldPosition().z);
    };
    Collider* top = *std::max_element(query.found.begin(), query.found.end(), [&](Collider* a, Collider* b) { return order(a) < order(b); });

    PickHit hit{top, worldPoint, std::nullopt};
    if (auto* sprite = top->GetNode().Get<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        glm::vec2 size = sprite->Size();
        glm::vec3 local = top->GetNode().ToLocal({worldPoint, top->GetNode().WorldPosition().z});
        glm::vec2 min = -sprite->GetSprite()->pivot * size;
        // With size (2, 4) and pivot (0.5, 0.5) the lower corner is (-1, -2), so the local point
        // (0.5, 1) gives (0.75, 0.75). A size of zero leaves uv empty rather than divide by it.
        if (size.x > 0 && size.y > 0)
            hit.uv = (glm::vec2(local) - min) / size;
    }
    return hit;
}

} // namespace mibble::engine
