/*
 * Runs a scene's components through the frame phases and puts off removals so that no pass loses
 * its place. Register and Unregister edit the shared list _live and mark the list of each phase
 * stale; ForLive remakes a stale list and walks it. Unregistering empties slots instead of erasing
 * them, and EndFrame carries out the node destruction queued through Doomed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace mibble::engine {

Scene::Scene(std::string name, Container* context)
    : _name(std::move(name)), _context(context), _root(std::make_unique<Node>(*this, _name))
{
}

Scene::~Scene()
{
    // Members are destroyed in reverse order, so _live and _phases would go before _root; tearing
    // the tree down here keeps them usable meanwhile.
    _root->DestroyNow();
    _root.reset();
}

void Scene::Register(Component& component)
{
    component._live = true;
    _live.push_back(&component);
    std::ranges::fill(_phasesStale, true);
    component.OnEnable();
    // OnEnable may already have unregistered the component, so Update checks _live again before it
    // calls Start.
    if (!component._started)
        _starting.push_back(&component);
}

void Scene::Unregister(Component& component)
{
    component._live = false;
    auto it = std::find(_live.begin(), _live.end(), &component);
    if (it != _live.end()) {
        *it = nullptr;
        _compact = true;
    }
    std::ranges::fill(_phasesStale, true);
    // Only the list being walked needs its slot emptied, which keeps the indexes of the pass; the
    // others are stale and are remade before use.
    if (_passing >= 0)
        std::replace(_phases[_passing].begin(), _phases[_passing].end(), &component, static_cast<Component*>(nullptr));
    std::replace(_starting.begin(), _starting.end(), &component, static_cast<Component*>(nullptr));
    component.OnDisable();
}

template <typename F> void Scene::ForLive(Phase phase, F&& call)
{
    static constexpr std::uint8_t kUnused[kPhases] = {Component::kUnusedUpdate, Component::kUnusedLateUpdate,
                                                      Component::kUnusedFixedUpdate};
    if (_compact) {
        std::erase(_live, nullptr);
        _compact = false;
    }
    // Only this phase's list is remade: a change during one pass would otherwise remake all three again.
    auto& list = _phases[phase];
    if (_phasesStale[phase]) {
        list.clear();
        for (Component* c : _live)
            if (!(c->_unused & kUnused[phase]))
                list.push_back(c);
        _phasesStale[phase] = false;
    }
    // Components enabled during the pass wait for the next one.
    _passing = phase;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i]; c && !c->GetNode().Destroying()) {
            call(*c);
            // Read after the call, so a component whose flag was set during it drops out at the
            // next remake.
            if (c->_unused & kUnused[phase])
                _phasesStale[phase] = true;
        }
    _passing = -1;
}

void Scene::Update(double deltaSeconds)
{
    // Start may enable more components, so batches are taken until none is left; those too start
    // before this Update pass.
    while (!_starting.empty()) {
        auto starting = std::move(_starting);
        _starting.clear();
        for (auto* c : starting)
            if (c && c->_live && !c->_started) {
                // Set first, so that being disabled and enabled again inside Start does not queue
                // a second Start.
                c->_started = true;
                c->Start();
            }
    }
    ForLive(kUpdate, [&](Component& c) { c.Update(deltaSeconds); });
}

void Scene::LateUpdate(double deltaSeconds)
{
    ForLive(kLateUpdate, [&](Component& c) { c.LateUpdate(deltaSeconds); });
}

void Scene::FixedUpdate(double stepSeconds)
{
    ForLive(kFixedUpdate, [&](Component& c) { c.FixedUpdate(stepSeconds); });
}

void Scene::EndFrame()
{
    while (!_doomed.empty()) {
        auto doomed = std::move(_doomed);
        auto nodes = std::move(_doomedNodes);
        _doomed.clear();
        _doomedNodes.clear();
        // Both lists share an index. The token is checked before the raw pointer is used, because
        // an earlier DestroyNow may have freed this node too.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (!doomed[i].expired())
                nodes[i]->DestroyNow();
    }
}

std::size_t Scene::LiveComponentCount() const
{
    return static_cast<std::size_t>(std::count_if(_live.begin(), _live.end(), [](Component* c) { return c != nullptr; }));
}

} // namespace mibble::engine
