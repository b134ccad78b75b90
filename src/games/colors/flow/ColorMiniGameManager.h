// The colour game on the shared frame: before a level's first stage it loads the level's pictures and video, which
// the colour video stage then shows.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "minigame/flow/MiniGameManager.h"

#include <memory>
#include <vector>

namespace mibble::content {
class IAssetProvider;
}
namespace mibble::engine {
class Pictures;
}
namespace mibble::minigame {
class IMiniGameStatesParser;
}

namespace mibble::games::colors {

class IColorBackgroundManager;

class ColorMiniGameManager final : public minigame::MiniGameManager {
public:
    ColorMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser,
                         content::IAssetProvider& assetProvider, IColorBackgroundManager& backgrounds, engine::Pictures& pictures);

    // The content of the level being played; valid once its first stage has begun.
    const content::ColorAssetData& GetDefaultAssets() const;

protected:
    std::string StagesKey() const override;
    std::vector<minigame::StageValue> ReadStages() override;
    engine::Task<> LoadLevel(std::string level) override;
    void OnStarted() override;
    void OnStagePicked(std::vector<minigame::StageValue>& stages) override;

private:
    // The next stage's scene, in this level or the next, is decoded while the stage before it plays, so it comes in
    // at once.
    void ReadyNextScene();
    engine::Task<> KeepPictures(std::vector<std::string> paths);

    minigame::IMiniGameStatesParser& _parser;
    content::IAssetProvider& _assetProvider;
    IColorBackgroundManager& _backgrounds;
    engine::Pictures& _pictures;
    std::shared_ptr<content::ColorAssetData> _currentData;
    std::vector<engine::SpriteRef> _next, _entering;
    engine::TaskScope _loads;
};

} // namespace mibble::games::colors
