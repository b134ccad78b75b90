/*
 * Holds the scene tree together: ownership of children and components, which components run,
 * cached matrices and layout marks. Changes of activity go through Activate, which wakes a
 * component once and registers or unregisters it with the scene. Transform setters only mark
 * matrices dirty, and the const getters rebuild them on demand. Destroy marks the subtree and
 * reports it to the scene, while DestroyNow does the actual teardown.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace mibble::engine {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node()
{
    // Children and components go first, while this node still stands.
    _children.clear();
    // Tasks of all components are cancelled before the first component is freed, so none is left
    // waiting while its neighbours disappear.
    for (auto& c : _components)
        c->_tasks.CancelAll();
    _components.clear();
}

Node& Node::AddChild(std::string name)
{
    auto child = std::make_unique<Node>(*_scene, std::move(name));
    child->_parent = this;
    Node& ref = *child;
    _children.push_back(std::move(child));
    DirtyLayout();
    _scene->MarkChanged();
    return ref;
}

void Node::SetParent(Node& parent, bool keepWorldPosition)
{
    // IsDescendantOf counts the node itself, so this also refuses making a node its own parent. A
    // parent from inside the subtree would close a loop cut off from the root. The root itself
    // cannot be moved.
    if (&parent == _parent || parent.IsDescendantOf(*this) || !_parent)
        return;
    // Position and activity are read under the old parent, since both depend on the chain of
    // parents about to change.
    glm::vec3 world = WorldPosition();
    bool wasActive = ActiveInHierarchy();
    _parent->DirtyLayout();
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    // Ownership is taken out before the slot is erased; erasing a slot that still held the node
    // would delete it in the middle of this call.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = &parent;
    parent._children.push_back(std::move(self));
    DirtyTransform();
    if (keepWorldPosition)
        SetWorldPosition(world);
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive)
        Activate(nowActive);
    DirtyLayout();
    _scene->MarkChanged();
    _scene->GroupsChanged();
}

std::size_t Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    auto& s = _parent->_children;
    return static_cast<std::size_t>(std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; }) - s.begin());
}

void Node::SetSiblingIndex(std::size_t index)
{
    if (!_parent)
        return;
    auto& s = _parent->_children;
    auto from = SiblingIndex();
    // The clamp lets SIZE_MAX mean last. The index is the final place, counted with the node
    // already taken out: moving 0 to 2 in A, B, C gives B, C, A.
    index = std::min(index, s.size() - 1);
    auto self = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _parent->DirtyLayout();
    _scene->MarkChanged();
}

Node* Node::Find(std::string_view path) const
{
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto& child : _children) {
        if (child->_name != head)
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // Siblings may share a name: for "a/b", if the first a has no b, the search goes on to the
        // next a.
        if (auto* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node& other) const
{
    for (const Node* n = this; n; n = n->_parent)
        if (n == &other)
            return true;
    return false;
}

void Node::AddComponent(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.Attach(*this);
    _components.push_back(std::move(component));
    // Under a hidden node nothing runs yet; Activate wakes the component when the node is first
    // shown.
    if (ActiveInHierarchy()) {
        c._awoken = true;
        c.Awake();
        // Awake may hide its own node; a hidden node's components must not run, nor outlive it in the scene's list.
        if (c._enabled && !c._live && !_destroying && ActiveInHierarchy())
            _scene->Register(c);
    }
    DirtyLayout();
    _scene->MarkChanged();
}

bool Node::ActiveInHierarchy() const
{
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_active)
            return false;
    return true;
}

void Node::SetActive(bool active)
{
    if (_active == active)
        return;
    // Activity is compared over the whole chain, because switching a node under a hidden parent
    // changes nothing that runs.
    bool was = ActiveInHierarchy();
    _active = active;
    bool now = ActiveInHierarchy();
    if (was != now)
        Activate(now);
    DirtyLayout();
    _scene->MarkChanged();
}

void Node::Activate(bool nowActive)
{
    // Components of a node that is becoming active wake before its children; on the way down, children go first.
    if (nowActive) {
        // Walked by index because Awake may add components to this node and make the vector
        // reallocate. One added that way may already be awake and live when the loop reaches it,
        // and the flags keep it from being woken or registered twice.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component& c = *_components[i];
            if (!c._awoken) {
                c._awoken = true;
                c.Awake();
            }
            // An Awake that hid this node, or one above it, has already put what was registered away again.
            if (!ActiveInHierarchy())
                return;
            if (c._enabled && !c._live && !_destroying)
                _scene->Register(c);
        }
        // Activity is tested again before each child, as a component woken in the previous one may
        // have hidden this node.
        for (std::size_t i = 0; i < _children.size() && ActiveInHierarchy(); ++i)
            if (_children[i]->_active)
                _children[i]->Activate(true);
    } else {
        for (std::size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->_active)
                _children[i]->Activate(false);
        for (auto& c : _components)
            if (c->_live)
                _scene->Unregister(*c);
    }
}

void Node::SetLocalPosition(const glm::vec3& p)
{
    if (p == _position)
        return;
    _position = p;
    // A plain node shifts the rectangles below it; a rectangle's own node is put back where its anchors say.
    DirtyLayout();
    DirtyTransform();
}

void Node::DirtyLayout()
{
    // No early stop at a marked node: during a pass the nodes above it may already be clean.
    for (Node* n = this; n; n = n->_parent)
        n->_layoutDirty = true;
}

void Node::SetLocalRotation(const glm::vec3& degrees)
{
    if (degrees == _rotation)
        return;
    _rotation = degrees;
    DirtyTransform();
}

void Node::SetLocalScale(const glm::vec3& s)
{
    if (s == _scale)
        return;
    _scale = s;
    DirtyTransform();
}

void Node::DirtyTransform()
{
    _localDirty = true;
    // A child's world matrix is rebuilt only after its parent's, so below a dirty node the
    // branches are normally dirty too. That lets repeated moves stop early, entering only children
    // that are still clean.
    if (!_worldDirty) {
        _worldDirty = true;
        for (auto& child : _children)
            child->DirtyTransform();
    } else {
        for (auto& child : _children)
            if (!child->_worldDirty)
                child->DirtyTransform();
    }
    _scene->MarkChanged();
}

const glm::mat4& Node::LocalMatrix() const
{
    if (_localDirty) {
        // A point is scaled first, then turned about x, y and z, then moved. With scale 2, 90
        // degrees about z and position (1, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0)
        // and finally (1, 2, 0).
        glm::mat4 m = glm::translate(glm::mat4(1.0f), _position);
        m = glm::rotate(m, glm::radians(_rotation.z), glm::vec3(0, 0, 1));
        m = glm::rotate(m, glm::radians(_rotation.y), glm::vec3(0, 1, 0));
        m = glm::rotate(m, glm::radians(_rotation.x), glm::vec3(1, 0, 0));
        _local = glm::scale(m, _scale);
        _localDirty = false;
    }
    return _local;
}

const glm::mat4& Node::WorldMatrix() const
{
    if (_worldDirty) {
        _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        _worldDirty = false;
    }
    return _world;
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Node::SetWorldPosition(const glm::vec3& p)
{
    SetLocalPosition(_parent ? _parent->ToLocal(p) : p);
}

glm::vec3 Node::WorldScale() const
{
    const auto& m = WorldMatrix();
    // These are lengths of the matrix's axes, so a mirrored scale of -1 reads as 1.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Node::ToLocal(const glm::vec3& world) const
{
    // Needs a world matrix that can be inverted; a scale of zero on an axis here or above gives no
    // usable result.
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Node::Destroy()
{
    // Marking covers the whole subtree, so a later Destroy on a node below this one is not
    // reported to the scene again.
    if (_destroying)
        return;
    MarkDestroying();
    _scene->Doomed(*this);
}

void Node::MarkDestroying()
{
    _destroying = true;
    for (auto& child : _children)
        child->MarkDestroying();
}

void Node::DestroyNow()
{
    // Live components are unregistered first, while the whole subtree still exists.
    if (ActiveInHierarchy())
        Activate(false);
    std::vector<Component*> all;
    // Hidden nodes are included, so their components get OnDestroy too, even if they never woke.
    // The list holds bare pointers, so OnDestroy must not free any component in it.
    GetAllInChildren(all, true);
    for (auto* c : all)
        c->OnDestroy();
    if (_parent) {
        auto& s = _parent->_children;
        auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; });
        std::unique_ptr<Node> self = std::move(*it);
        s.erase(it);
        _parent->DirtyLayout();
        _scene->MarkChanged();
        // This deletes the node whose method is running, so the marks on parent and scene are set
        // beforehand and no member may be used afterwards. A node without a parent gets only the
        // callbacks and is left to its owner.
        self.reset();
    }
}

} // namespace mibble::engine
