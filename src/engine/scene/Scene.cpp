#include "engine/scene/Scene.h"

#include <algorithm>

namespace mibble::engine {

Scene::Scene(std::string name, Container* context)
    : _name(std::move(name)), _context(context), _root(std::make_unique<Node>(*this, _name))
{
}

Scene::~Scene()
{
    _root->DestroyNow();
    _root.reset();
}

void Scene::Register(Component& component)
{
    component._live = true;
    _live.push_back(&component);
    component.OnEnable();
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
    std::replace(_starting.begin(), _starting.end(), &component, static_cast<Component*>(nullptr));
    component.OnDisable();
}

template <typename F> void Scene::ForLive(F&& call)
{
    // Components enabled during the pass wait for the next one.
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = _live[i]; c && !c->GetNode().Destroying())
            call(*c);
    if (_compact) {
        std::erase(_live, nullptr);
        _compact = false;
    }
}

void Scene::Update(double deltaSeconds)
{
    while (!_starting.empty()) {
        auto starting = std::move(_starting);
        _starting.clear();
        for (auto* c : starting)
            if (c && c->_live && !c->_started) {
                c->_started = true;
                c->Start();
            }
    }
    ForLive([&](Component& c) { c.Update(deltaSeconds); });
}

void Scene::LateUpdate(double deltaSeconds)
{
    ForLive([&](Component& c) { c.LateUpdate(deltaSeconds); });
}

void Scene::FixedUpdate(double stepSeconds)
{
    ForLive([&](Component& c) { c.FixedUpdate(stepSeconds); });
}

void Scene::EndFrame()
{
    while (!_doomed.empty()) {
        auto doomed = std::move(_doomed);
        auto nodes = std::move(_doomedNodes);
        _doomed.clear();
        _doomedNodes.clear();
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
