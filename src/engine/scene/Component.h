// Behaviour attached to a node. Its tasks and subscriptions end with it.
#pragma once
#include "engine/core/Weak.h"
#include "engine/tasks/Task.h"

#include <cstdint>

namespace mibble::engine {

class Node;
class Scene;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    Scene& GetScene() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;
    // Work owned by this component: destroyed where it waits when the component dies.
    TaskScope& Tasks() { return _tasks; }
    void MarkChanged() const;
    // Also what it measures or how it places changed: the layout runs again here and above.
    void MarkLayoutChanged() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, the per-frame calls mark themselves unused and the scene stops making them.
    virtual void Update(double /*deltaSeconds*/) { _unused |= kUnusedUpdate; }
    virtual void LateUpdate(double /*deltaSeconds*/) { _unused |= kUnusedLateUpdate; }
    virtual void FixedUpdate(double /*stepSeconds*/) { _unused |= kUnusedFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    void Attach(Node& node) { _node = &node; }
    static constexpr std::uint8_t kUnusedUpdate = 1, kUnusedLateUpdate = 2, kUnusedFixedUpdate = 4;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false; // OnEnable has run and OnDisable has not
    std::uint8_t _unused = 0;
    TaskScope _tasks;
};

} // namespace mibble::engine
