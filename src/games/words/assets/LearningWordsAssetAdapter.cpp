/*
 * Fetches word records from the asset provider and hides that animals are stored as a different
 * type. Callers get LearningWordsAssetData for either kind, or null when an animal record is not
 * found.
 */
#include "games/words/assets/LearningWordsAssetAdapter.h"

namespace mibble::games::words {

engine::Task<std::shared_ptr<content::LearningWordsAssetData>> LearningWordsAssetAdapter::GetDefaultData(content::Game game,
    std::string level, content::AssetFilter filter, bool useCompression)
{
    if (game == content::Game::AnimalMiniGame) {
        // No topic name is passed for animals, while the other topics pass the game's enum name.
        auto animal = co_await _assetProvider.GetAsset<content::AnimalAssetData>(std::move(level), {}, std::move(filter), useCompression,
                                                                                 content::Decoding::Ahead);
        // The null check comes before the conversion, which needs a record to work on.
        co_return animal ? animal->ToSimpleAssetData() : nullptr;
    }
    co_return co_await _assetProvider.GetAsset<content::LearningWordsAssetData>(std::move(level),
        std::string(engine::json::EnumName(game)), std::move(filter), useCompression, content::Decoding::Ahead);
}

std::vector<std::string> LearningWordsAssetAdapter::GetLoadedMap() const
{
    const auto& loaded = _assetProvider.GetLoadedAssetsMap();
    // Copied into a new vector, which callers may change freely.
    return {loaded.begin(), loaded.end()};
}

std::string LearningWordsAssetAdapter::GetAssetModifier(content::Game game) const
{
    return content::IAssetProvider::GetAssetKeyModifier(game);
}

} // namespace mibble::games::words
