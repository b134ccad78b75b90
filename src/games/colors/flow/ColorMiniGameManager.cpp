#include "games/colors/flow/ColorMiniGameManager.h"

#include "content/provider/IAssetProvider.h"
#include "games/colors/flow/ColorMiniGameState.h"
#include "minigame/levels/IMiniGameStatesParser.h"

#include <stdexcept>

namespace mibble::games::colors {

ColorMiniGameManager::ColorMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser,
                                           content::IAssetProvider& assetProvider)
    : MiniGameManager(services)
    , _parser(parser)
    , _assetProvider(assetProvider)
{
}

const content::ColorAssetData& ColorMiniGameManager::GetDefaultAssets() const
{
    if (!_currentData)
        throw std::logic_error("The colour level's content has not loaded");
    return *_currentData;
}

std::string ColorMiniGameManager::StagesKey() const { return kColorMiniGameStages; }

std::vector<minigame::StageValue> ColorMiniGameManager::ReadStages() { return _parser.GetStageValues<ColorMiniGameState>(StagesKey()); }

engine::Task<> ColorMiniGameManager::LoadLevel(std::string level)
{
    auto data = co_await _assetProvider.GetAsset<content::ColorAssetData>(level, {}, {}, true);
    if (!data)
        throw std::runtime_error("The colour level '" + level + "' has no content");
    _currentData = std::move(data);
}

} // namespace mibble::games::colors
