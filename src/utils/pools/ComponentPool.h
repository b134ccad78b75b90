// Pool strategies for components on scene nodes: built from a template, placed and shown on spawn, hidden
// (maybe after a delay) on despawn. Instances are component pointers; the nodes stay owned by the scene tree.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "utils/pools/ObjectsPool.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <functional>

namespace mibble::engine {
class Container;
}

namespace mibble::utils::pools {

template <typename T> struct ComponentObjectParams {
    // Builds the object under `parent` and gives its component; `container` is null when nothing is injected.
    std::function<T&(engine::Node& parent, engine::Container* container)> objectTemplate;
    engine::Node* parent = nullptr;
    glm::vec3 position{0};
    // Degrees about x, y and z, as the scene tree keeps turns.
    glm::vec3 rotation{0};
};

struct ComponentSpawnParams {
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    bool unparent = false;
    engine::Node* parent = nullptr;
    bool worldPositionStays = false;
};

struct ComponentDespawnParams {
    float delay = 0;
};

// Makes instances from the template under the parent, or the scene's root when none is given.
template <typename T> class ComponentCreator : public PoolObjectCreator<T*, ComponentObjectParams<T>> {
public:
    T* Create(const ComponentObjectParams<T>& p) override
    {
        if (!p.objectTemplate)
            throw std::invalid_argument("a pooled component needs a template to build it from");
        T& made = p.objectTemplate(p.parent ? *p.parent : _scene.Root(), _container);
        made.GetNode().SetWorldPosition(p.position);
        made.GetNode().SetLocalRotation(p.rotation);
        return &made;
    }

protected:
    ComponentCreator(engine::Scene& scene, engine::Container* container) : _scene(scene), _container(container) {}

private:
    engine::Scene& _scene;
    engine::Container* _container;
};

// The template resolves its collaborators from the container.
template <typename T> class ComponentByDiContainerCreator final : public ComponentCreator<T> {
public:
    ComponentByDiContainerCreator(engine::Scene& scene, engine::Container& diContainer) : ComponentCreator<T>(scene, &diContainer) {}
};

template <typename T> class ComponentByInstantiateCreator final : public ComponentCreator<T> {
public:
    explicit ComponentByInstantiateCreator(engine::Scene& scene) : ComponentCreator<T>(scene, nullptr) {}
};

template <typename T> class ComponentSpawner final : public PoolObjectSpawner<T*, ComponentSpawnParams> {
public:
    explicit ComponentSpawner(engine::Scene& scene) : _scene(scene) {}

protected:
    void Prepare(T*& instance, const ComponentSpawnParams& p) override
    {
        engine::Node& node = instance->GetNode();
        if (p.parent || p.unparent)
            node.SetParent(p.parent ? *p.parent : _scene.Root(), p.worldPositionStays);
        node.SetWorldPosition(p.position);
        node.SetLocalRotation(p.rotation);
        node.SetActive(true);
    }

private:
    engine::Scene& _scene;
};

// Hides the node, after the delay when there is one; a node that dies meanwhile is simply forgotten.
template <typename T> class ComponentDespawner final : public PoolObjectDespawner<T*, ComponentDespawnParams> {
protected:
    void Deactivate(T* instance, const ComponentDespawnParams& p, std::function<void()> done) override
    {
        if (p.delay > 0) {
            _delayed.Start(HideLater(std::floor(p.delay * 1000.0) / 1000.0, engine::Weak<engine::Node>(instance->GetNode()), std::move(done)));
            return;
        }
        instance->GetNode().SetActive(false);
        done();
    }

private:
    static engine::Task<> HideLater(double seconds, engine::Weak<engine::Node> node, std::function<void()> done)
    {
        co_await engine::Delay(seconds);
        if (!node)
            co_return;
        node->SetActive(false);
        done();
    }
    engine::TaskScope _delayed;
};

template <typename TInstance, typename TObjectParams>
using ComponentObjectsPool = ObjectsPool<TInstance, TObjectParams, ComponentSpawnParams, ComponentDespawnParams>;

} // namespace mibble::utils::pools
