// A loaded scene: one root node, the components that live in it, and the work that ends with the frame.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {

class Container;

class Scene : public Lifetime {
public:
    Scene(std::string name, Container* context = nullptr);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    Node& Root() { return *_root; }
    const Node& Root() const { return *_root; }
    // The container of this scene's own bindings, when it has one.
    Container* Context() const { return _context; }
    void SetContext(Container* context) { _context = context; }

    void Update(double deltaSeconds);
    void LateUpdate(double deltaSeconds);
    void FixedUpdate(double stepSeconds);
    // Destroys what was destroyed during the frame.
    void EndFrame();

    // Something visible changed: the next frame is drawn.
    void MarkChanged() { _changed = true; }
    bool TakeChanged() { return std::exchange(_changed, false); }
    std::size_t LiveComponentCount() const;

private:
    friend class Node;
    friend class Component;
    void Register(Component& component);
    void Unregister(Component& component);
    void Doomed(Node& node) { _doomed.push_back(node.Token()), _doomedNodes.push_back(&node); }
    template <typename F> void ForLive(F&& call);

    std::string _name;
    Container* _context;
    std::unique_ptr<Node> _root;
    std::vector<Component*> _live;
    std::vector<Component*> _starting;
    std::vector<std::weak_ptr<void>> _doomed;
    std::vector<Node*> _doomedNodes;
    bool _changed = true;
    bool _compact = false;
};

} // namespace mibble::engine
