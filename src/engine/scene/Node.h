// A node of the scene tree: a name, a transform, components and children. Parents own children; destroying a node
// takes effect at the end of the frame.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mibble::engine {

class Scene;

class Node : public Lifetime {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }

    // Tree
    Node* Parent() const { return _parent; }
    Node& AddChild(std::string name);
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }
    // Moves this node under another parent, keeping its world position when asked.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    // Finds a descendant by a path of names separated by "/".
    Node* Find(std::string_view path) const;
    bool IsDescendantOf(const Node& other) const;

    // Components
    template <typename C, typename... A> C& Add(A&&... args)
    {
        auto component = std::make_unique<C>(std::forward<A>(args)...);
        C& ref = *component;
        AddComponent(std::move(component));
        return ref;
    }
    template <typename C> C* Get() const
    {
        for (auto& c : _components)
            if (auto* found = dynamic_cast<C*>(c.get()))
                return found;
        return nullptr;
    }
    template <typename C> C* GetInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* found = Get<C>())
            return found;
        for (auto& child : _children)
            if (auto* found = child->GetInChildren<C>(includeInactive))
                return found;
        return nullptr;
    }
    template <typename C> void GetAllInChildren(std::vector<C*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto& c : _components)
            if (auto* found = dynamic_cast<C*>(c.get()))
                out.push_back(found);
        for (auto& child : _children)
            child->GetAllInChildren(out, includeInactive);
    }
    template <typename C> C* GetInParent() const
    {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* found = n->Get<C>())
                return found;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Activity
    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform: position, rotation in degrees about x, y and z, scale; y is up.
    const glm::vec3& LocalPosition() const { return _position; }
    const glm::vec3& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(const glm::vec3& p);
    glm::vec3 WorldScale() const;
    const glm::mat4& LocalMatrix() const;
    const glm::mat4& WorldMatrix() const;
    glm::vec3 ToLocal(const glm::vec3& world) const;

    // Set when something that decides a rectangle here or below changed since the last layout pass. Marking goes
    // up to the root, so that a pass that skips clean branches still comes down to this one.
    bool LayoutDirty() const { return _layoutDirty; }
    void DirtyLayout();
    void CleanLayout() { _layoutDirty = false; }

    void Destroy();
    bool Destroying() const { return _destroying; }

private:
    friend class Scene;
    void AddComponent(std::unique_ptr<Component> component);
    void Activate(bool nowActive);
    void DirtyTransform();
    void DestroyNow();
    void MarkDestroying();

    Scene* _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _destroying = false;
    glm::vec3 _position{0.0f};
    glm::vec3 _rotation{0.0f};
    glm::vec3 _scale{1.0f};
    mutable glm::mat4 _local{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _localDirty = true;
    mutable bool _worldDirty = true;
    bool _layoutDirty = true;
};

} // namespace mibble::engine
