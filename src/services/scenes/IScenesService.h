// Loads and unloads scenes by name and knows which names it has loaded.
#pragma once
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"

#include <string>

namespace mibble::services::scenes {

class IScenesService {
public:
    virtual ~IScenesService() = default;
    virtual bool IsLoaded(const std::string& sceneName) const = 0;
    // Throws std::logic_error "Scene already loaded" at once, before anything loads. A load that fails is
    // forgotten, so the name can be loaded again.
    virtual engine::Task<> LoadScene(std::string sceneName, engine::LoadMode mode) = 0;
    // Ends once the scene has been freed.
    virtual engine::Task<> UnloadScene(std::string sceneName) = 0;
};

} // namespace mibble::services::scenes
