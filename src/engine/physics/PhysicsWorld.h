// The plane's physics: a component on a scene's root that steps the bodies below it at the engine's fixed step,
// raises contacts and trigger overlaps after each step, and answers point tests.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

class b2World;

namespace mibble::engine {

class Collider;
class Node;
class RigidBody;

struct PickHit {
    Collider* collider;
    glm::vec2 point;
    // Where the point falls on the sprite of the collider's node, 0..1 from its bottom left; none without a sprite.
    std::optional<glm::vec2> uv;
};

class PhysicsWorld : public Component {
public:
    explicit PhysicsWorld(glm::vec2 gravity = {0, -9.81f});
    ~PhysicsWorld() override;

    b2World& World() { return *_world; }
    // The topmost collider at a world point: highest sorting order of its drawable, then nearest the camera.
    std::optional<PickHit> Pick(glm::vec2 worldPoint);
    // Builds what was added since the last step and steps once; FixedUpdate calls this.
    void Step(double seconds);

protected:
    void FixedUpdate(double stepSeconds) override { Step(stepSeconds); }

private:
    friend class Collider;
    friend class RigidBody;
    class Listener;
    struct Event {
        Weak<Collider> a, b;
        glm::vec2 point;
        float speed;
        bool begin;
        bool trigger;
    };
    void Build();
    void Dispatch();
    static void LogNoWorld(const Node& node);
    // Enters a body or collider in one of the world's lists, finding the world above its node.
    template <typename C> static Weak<PhysicsWorld> Join(C& member, std::vector<Weak<C>> PhysicsWorld::*list);
    template <typename C> static void Leave(C& member, const Weak<PhysicsWorld>& world, std::vector<Weak<C>> PhysicsWorld::*list)
    {
        if (auto* w = world.Get())
            std::erase_if(w->*list, [&](const Weak<C>& m) { return !m || m.Get() == &member; });
    }

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Listener> _listener;
    std::vector<Weak<RigidBody>> _bodies;
    std::vector<Weak<Collider>> _colliders;
    std::vector<Event> _events;
};

template <typename C> Weak<PhysicsWorld> PhysicsWorld::Join(C& member, std::vector<Weak<C>> PhysicsWorld::*list)
{
    auto* world = member.GetNode().template GetInParent<PhysicsWorld>();
    if (!world) {
        LogNoWorld(member.GetNode());
        return {};
    }
    (world->*list).push_back(Weak<C>(&member));
    return world;
}

} // namespace mibble::engine
