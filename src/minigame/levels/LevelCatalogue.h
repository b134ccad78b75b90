// The levels of each topic in content order, and whether a level's content is on the device: downloadable
// topics ask the asset provider, packaged ones are always present.
#pragma once
#include "minigame/levels/ILevelCatalogue.h"

namespace mibble::content {
class IAssetProvider;
class IGameContentOrderProvider;
} // namespace mibble::content

namespace mibble::minigame {

class LevelCatalogue final : public ILevelCatalogue {
public:
    LevelCatalogue(content::IGameContentOrderProvider& order, content::IAssetProvider& assets) : _order(order), _assets(assets) {}

    std::vector<std::string> GetLevelsId(content::Game game) const override;
    bool IsLevelPresent(content::Game game, const std::string& level) const override;

private:
    content::IGameContentOrderProvider& _order;
    content::IAssetProvider& _assets;
};

} // namespace mibble::minigame
