/*
 * Answers the two catalogue questions from two sources: the order of levels comes from the content
 * order, their presence from the asset provider. Neither answer is kept, so each call asks again.
 */
#include "minigame/levels/ContentLevelCatalogue.h"

namespace mibble::minigame {

std::vector<std::string> ContentLevelCatalogue::GetLevelsId(content::Game game) const { return _contentOrder.GetLevelsId(game); }

bool ContentLevelCatalogue::IsLevelPresent(content::Game game, const std::string& level) const
{
    using content::Game;
    auto& provider = _assetProvider;
    // The topic picks the record type to look for, since a level id alone does not say which kind
    // of asset it names.
    switch (game) {
    case Game::AnimalMiniGame: return provider.CheckAssetForExist<content::AnimalAssetData>(level);
    case Game::HouseMiniGame:
    case Game::FruitsAndVegetablesMiniGame:
    case Game::ProfessionsMiniGame:
        // The three share one provider, which tells them apart by the topic's name.
        return provider.CheckAssetForExist<content::LearningWordsAssetData>(level, std::string(engine::json::EnumName(game)));
    case Game::LetterMiniGame: return provider.CheckAssetForExist<content::LetterAssetData>(level);
    case Game::NumberMiniGame: return provider.CheckAssetForExist<content::NumberAssetData>(level);
    case Game::FigureMiniGame: return provider.CheckAssetForExist<content::FigureAssetData>(level);
    case Game::ColorMiniGame: return provider.CheckAssetForExist<content::ColorAssetData>(level);
    case Game::Recommended: break;
    }
    // Recommended ends here: with no level present, MiniGameLevelsSelector gives back the level it
    // was asked about.
    return false;
}

} // namespace mibble::minigame
