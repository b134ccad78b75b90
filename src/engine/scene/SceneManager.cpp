/*
 * Keeps builders by name and runs the scenes made from them. Load waits a frame, adds a scene that
 * is not yet ready, awaits its builder, then marks it ready and tells the listeners. Unload only
 * moves a scene to _unloaded, where it stays whole until EndFrame or Clear frees it.
 */
#include "engine/scene/SceneManager.h"

#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { Clear(); }

void SceneManager::Clear()
{
    // Newest first, so a scene never outlives the one it was loaded over.
    while (!_scenes.empty()) {
        _scenes.back().scene.reset();
        _scenes.pop_back();
    }
    _unloaded.clear();
}

void SceneManager::Register(std::string name, Builder builder, Persistence persistence)
{
    _builders[std::move(name)] = Registration{std::move(builder), persistence};
}

// Taking the builder by value makes this coroutine's frame own it: a lambda coroutine reaches its
// captures through the function object, which must live until the build ends.
Task<> SceneManager::Build(Builder builder, Scene* scene) { co_await builder(scene); }

Task<> SceneManager::Load(std::string name, LoadMode mode)
{
    auto it = _builders.find(name);
    if (it == _builders.end())
        throw std::invalid_argument("no scene named '" + name + "'");
    // Copied, because the registration may be replaced during the waits below.
    Builder builder = it->second.builder;
    co_await NextFrame();
    // Loaded returns a list of its own, so Unload can erase from _scenes inside the loop.
    if (mode == LoadMode::Single)
        for (auto* loaded : Loaded())
            if (!Lasts(loaded->Name()))
                Unload(loaded->Name());
    _scenes.push_back(Entry{std::make_unique<Scene>(name), false});
    Scene* scene = _scenes.back().scene.get();
    // The scene can be unloaded and freed while the build waits; the token shows this without
    // touching the pointer.
    std::weak_ptr<void> alive = scene->Token();
    try {
        co_await Build(builder, scene);
    } catch (...) {
        if (!alive.expired())
            Unload(name);
        throw;
    }
    if (alive.expired())
        throw std::runtime_error("scene '" + name + "' was unloaded while it loaded");
    // Looked up again by address, since other loads and unloads during the build may have moved
    // the entries.
    for (auto& entry : _scenes)
        if (entry.scene.get() == scene)
            entry.ready = true;
    _ready.Raise(*scene);
}

bool SceneManager::Lasts(const std::string& name) const
{
    auto it = _builders.find(name);
    return it != _builders.end() && it->second.persistence == Persistence::Lasting;
}

void SceneManager::Unload(const std::string& name)
{
    // Takes the oldest scene of that name; an unknown name changes nothing.
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
        if (it->scene->Name() == name) {
            _unloaded.push_back(std::move(it->scene));
            _scenes.erase(it);
            return;
        }
}

Scene* SceneManager::Find(const std::string& name) const
{
    for (auto& entry : _scenes)
        if (entry.scene->Name() == name)
            return entry.scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Loaded() const
{
    std::vector<Scene*> out;
    for (auto& entry : _scenes)
        out.push_back(entry.scene.get());
    return out;
}

std::vector<Scene*> SceneManager::Visible() const
{
    std::vector<Scene*> out;
    for (auto& entry : _scenes)
        if (entry.ready)
            out.push_back(entry.scene.get());
    return out;
}

void SceneManager::EndFrame()
{
    for (auto& entry : _scenes)
        entry.scene->EndFrame();
    _unloaded.clear();
}

} // namespace mibble::engine
