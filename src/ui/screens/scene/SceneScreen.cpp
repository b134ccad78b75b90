/*
 * Carries a callback from whoever pushes the screen to the moment its scene has loaded. The
 * decorator binds it in the screen's container under a fixed key, SceneLoadedFrom reads it back
 * under the same key, and activation starts the load that ends by calling it.
 */
#include "ui/screens/scene/SceneScreen.h"

#include "services/scenes/IScenesService.h"

#include "engine/di/Container.h"

namespace mibble::ui {

namespace {
constexpr const char* kSceneLoaded = "SceneScreen/onSceneLoaded";
engine::Task<> Nothing() { co_return; }
} // namespace

navigation::ContextDecorator SceneScreen::GetContextDecorator(SceneLoaded onSceneLoaded)
{
    return [onSceneLoaded = std::move(onSceneLoaded)](engine::Container& container) {
        container.BindSingle<SceneLoaded>([onSceneLoaded](engine::Container&) { return new SceneLoaded(onSceneLoaded); }, kSceneLoaded);
    };
}

SceneScreen::SceneLoaded SceneScreen::SceneLoadedFrom(engine::Container& container)
{
    auto* bound = container.TryResolve<SceneLoaded>(kSceneLoaded);
    // Without a binding this gives an empty function, which Load skips.
    return bound ? *bound : SceneLoaded();
}

void SceneScreen::OnBecameActive(navigation::Completion onComplete)
{
    StackScreen::OnBecameActive(std::move(onComplete));
    Tasks().Start(TryLoadScene());
}

bool SceneScreen::IsSceneLoaded() const { return _scenesService.IsLoaded(SceneName()); }

engine::Task<> SceneScreen::TryLoadScene()
{
    // When the scene is already there, the callback is not called.
    if (IsSceneLoaded())
        return Nothing();
    return Load(engine::Weak<SceneScreen>(this));
}

engine::Task<> SceneScreen::Load(engine::Weak<SceneScreen> self)
{
    // Copied before the wait, since the screen may be gone when the load ends; nothing after the
    // wait touches self.
    SceneLoaded onSceneLoaded = self->_onSceneLoaded;
    co_await self->_scenesService.LoadScene(self->SceneName(), self->LoadSceneMode());
    if (onSceneLoaded)
        onSceneLoaded();
}

} // namespace mibble::ui
