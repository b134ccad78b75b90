// The colour game on the shared frame: before a level's first stage it loads the level's pictures and video, which
// the colour video stage then shows.
#pragma once
#include "content/provider/AssetData.h"
#include "minigame/flow/MiniGameManager.h"

#include <memory>

namespace mibble::content {
class IAssetProvider;
}
namespace mibble::minigame {
class IMiniGameStatesParser;
}

namespace mibble::games::colors {

class ColorMiniGameManager final : public minigame::MiniGameManager {
public:
    ColorMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser,
                         content::IAssetProvider& assetProvider);

    // The content of the level being played; valid once its first stage has begun.
    const content::ColorAssetData& GetDefaultAssets() const;

protected:
    std::string StagesKey() const override;
    std::vector<minigame::StageValue> ReadStages() override;
    engine::Task<> LoadLevel(std::string level) override;

private:
    minigame::IMiniGameStatesParser& _parser;
    content::IAssetProvider& _assetProvider;
    std::shared_ptr<content::ColorAssetData> _currentData;
};

} // namespace mibble::games::colors
