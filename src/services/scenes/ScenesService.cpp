/*
 * Keeps the set of scene names in step with the scene manager. A name is entered before its load
 * starts, so IsLoaded is already true while the scene is loading and a second request is refused.
 */
#include "services/scenes/ScenesService.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::services::scenes {

engine::Task<> ScenesService::LoadScene(std::string sceneName, engine::LoadMode mode)
{
    if (mode == engine::LoadMode::Single)
        _loadedScenes.clear();
    if (_loadedScenes.contains(sceneName))
        throw std::logic_error("Scene already loaded");
    _loadedScenes.insert(sceneName);
    // LoadScene is not itself a coroutine, which is why a duplicate throws at the call and not
    // when the task is awaited.
    return Load(std::move(sceneName), mode);
}

engine::Task<> ScenesService::Load(std::string sceneName, engine::LoadMode mode)
{
    try {
        co_await _sceneManager.Load(sceneName, mode);
        engine::Log::Info("scene {} loaded", sceneName);
    } catch (...) {
        _loadedScenes.erase(sceneName);
        throw;
    }
}

engine::Task<> ScenesService::UnloadScene(std::string sceneName)
{
    _loadedScenes.erase(sceneName);
    _sceneManager.Unload(sceneName);
    // The scene manager frees unloaded scenes at the end of the frame.
    co_await engine::NextFrame();
}

} // namespace mibble::services::scenes
