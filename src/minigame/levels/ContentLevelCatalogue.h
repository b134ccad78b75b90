// The level catalogue over the content order and the asset provider: a topic's levels in the remote order, and a
// level present when its record is packaged or downloaded at the current content version.
#pragma once
#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/IAssetProvider.h"
#include "minigame/levels/ILevelCatalogue.h"

namespace mibble::minigame {

class ContentLevelCatalogue final : public ILevelCatalogue {
public:
    ContentLevelCatalogue(content::IGameContentOrderProvider& contentOrder, content::IAssetProvider& assetProvider)
        : _contentOrder(contentOrder)
        , _assetProvider(assetProvider)
    {
    }
    std::vector<std::string> GetLevelsId(content::Game game) const override;
    bool IsLevelPresent(content::Game game, const std::string& level) const override;

private:
    content::IGameContentOrderProvider& _contentOrder;
    content::IAssetProvider& _assetProvider;
};

} // namespace mibble::minigame
