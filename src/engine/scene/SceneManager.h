// Scenes by name. A scene loads over at least one frame, never inside the call that asks for it.
#pragma once
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Callbacks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {

class Scene;

enum class LoadMode { Single, Additive };
// A lasting scene (the screens that stand over every other) survives single-mode loads.
enum class Persistence { UntilReplaced, Lasting };

class SceneManager {
public:
    // Builds the scene's tree and bindings; may wait (for assets) before it is done.
    using Builder = std::function<Task<>(Scene*)>;

    SceneManager();
    ~SceneManager();

    void Register(std::string name, Builder builder, Persistence persistence = Persistence::UntilReplaced);
    bool Has(const std::string& name) const { return _builders.contains(name); }
    // Whether the scene of that name survives single-mode loads; false for a name not registered.
    bool Lasts(const std::string& name) const;

    // Ends when the scene is built. Single mode unloads every other scene that does not last first. An unknown name or a failed build
    // throws to the caller and leaves no half-built scene behind.
    Task<> Load(std::string name, LoadMode mode);
    void Unload(const std::string& name);

    Scene* Find(const std::string& name) const;
    // Loaded scenes, oldest first.
    std::vector<Scene*> Loaded() const;
    // Scenes that are building are not drawn yet.
    std::vector<Scene*> Visible() const;
    // Told as each scene's build ends, before whoever asked for the load goes on.
    [[nodiscard]] Subscription OnReady(std::function<void(Scene&)> listener) { return _ready.Add(std::move(listener)); }
    // Frees scenes unloaded during the frame.
    void EndFrame();
    // Destroys every scene now, newest first: the app is going away.
    void Clear();

private:
    static Task<> Build(Builder builder, Scene* scene);

    struct Entry {
        std::unique_ptr<Scene> scene;
        bool ready = false;
    };
    struct Registration {
        Builder builder;
        Persistence persistence;
    };
    std::map<std::string, Registration> _builders;
    std::vector<Entry> _scenes;
    std::vector<std::unique_ptr<Scene>> _unloaded;
    Callbacks<Scene&> _ready;
};

} // namespace mibble::engine
