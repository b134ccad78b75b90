// Bookkeeping of loaded scene names over the engine's scene manager. A single-mode load closes every scene, so
// it forgets every name first.
#pragma once
#include "services/scenes/IScenesService.h"

#include <set>

namespace mibble::services::scenes {

class ScenesService final : public IScenesService {
public:
    explicit ScenesService(engine::SceneManager& sceneManager)
        : _sceneManager(sceneManager)
    {
    }

    bool IsLoaded(const std::string& sceneName) const override { return _loadedScenes.contains(sceneName); }
    engine::Task<> LoadScene(std::string sceneName, engine::LoadMode mode) override;
    engine::Task<> UnloadScene(std::string sceneName) override;

private:
    engine::Task<> Load(std::string sceneName, engine::LoadMode mode);

    engine::SceneManager& _sceneManager;
    std::set<std::string> _loadedScenes;
};

} // namespace mibble::services::scenes
