// A stack screen that brings its own scene: each time it becomes the active screen it loads the scene unless it
// is loaded already, and then tells whoever pushed it.
#pragma once
#include "navigation/base/ScreenTemplate.h"
#include "navigation/stack/StackScreen.h"

#include "engine/scene/SceneManager.h"

#include <functional>

namespace mibble::services::scenes {
class IScenesService;
}

namespace mibble::ui {

class SceneScreen : public navigation::StackScreen {
public:
    using SceneLoaded = std::function<void()>;
    // Binds `onSceneLoaded` in the new screen's container, for its template to hand to the screen.
    static navigation::ContextDecorator GetContextDecorator(SceneLoaded onSceneLoaded);
    static SceneLoaded SceneLoadedFrom(engine::Container& container);

    SceneScreen(services::scenes::IScenesService& scenesService, SceneLoaded onSceneLoaded)
        : _scenesService(scenesService), _onSceneLoaded(std::move(onSceneLoaded))
    {
    }

    void OnBecameActive(navigation::Completion onComplete) override;
    engine::Task<> TryLoadScene();
    bool IsSceneLoaded() const;

protected:
    virtual std::string SceneName() const = 0;
    virtual engine::LoadMode LoadSceneMode() const { return engine::LoadMode::Single; }

private:
    static engine::Task<> Load(engine::Weak<SceneScreen> self);

    services::scenes::IScenesService& _scenesService;
    SceneLoaded _onSceneLoaded;
};

} // namespace mibble::ui
