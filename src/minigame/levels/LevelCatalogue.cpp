/*
 * Takes the level order from the content order and asks the asset provider about presence for some
 * topics only; for the rest each level counts as present.
 */
#include "minigame/levels/LevelCatalogue.h"

#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/AssetData.h"
#include "content/provider/IAssetProvider.h"
#include "engine/json/Json.h"

namespace mibble::minigame {

std::vector<std::string> LevelCatalogue::GetLevelsId(content::Game game) const { return _order.GetLevelsId(game); }

bool LevelCatalogue::IsLevelPresent(content::Game game, const std::string& level) const
{
    using content::Game;
    switch (game) {
    case Game::AnimalMiniGame: return _assets.CheckAssetForExist<content::AnimalAssetData>(level);
    case Game::HouseMiniGame:
    case Game::FruitsAndVegetablesMiniGame:
    case Game::ProfessionsMiniGame:
        return _assets.CheckAssetForExist<content::LearningWordsAssetData>(level, std::string(engine::json::EnumName(game)));
    case Game::ColorMiniGame: return _assets.CheckAssetForExist<content::ColorAssetData>(level);
    // Letters, numbers and figures land here without a lookup. A new topic whose content is
    // downloaded needs its own case, or its levels are offered before they have arrived.
    default: return true;
    }
}

} // namespace mibble::minigame
