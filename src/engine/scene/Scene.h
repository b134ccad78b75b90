// A loaded scene: one root node, the components that live in it, and the work that ends with the frame.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

#include <cstdint>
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
    // Counts changes to what switches widgets off (a group, or a node moved under another), so that widgets look
    // again only after one.
    void GroupsChanged() { ++_groupsVersion; }
    std::uint64_t GroupsVersion() const { return _groupsVersion; }

private:
    friend class Node;
    friend class Component;
    void Register(Component& component);
    void Unregister(Component& component);
    void Doomed(Node& node) { _doomed.push_back(node.Token()), _doomedNodes.push_back(&node); }
    enum Phase { kUpdate, kLateUpdate, kFixedUpdate, kPhases };
    template <typename F> void ForLive(Phase phase, F&& call);


    std::string _name;
    Container* _context;
    std::unique_ptr<Node> _root;
    std::vector<Component*> _live;
    // Per phase, the live components that still use it, in the order of `_live`; remade after a change.
    std::vector<Component*> _phases[kPhases];
    bool _phasesStale[kPhases] = {true, true, true};
    int _passing = -1;
    std::vector<Component*> _starting;
    std::vector<std::weak_ptr<void>> _doomed;
    std::vector<Node*> _doomedNodes;
    bool _changed = true;
    std::uint64_t _groupsVersion = 0;
    bool _compact = false;
};

} // namespace mibble::engine
