/*
 * Serves several word topics through one provider, with one asset collection per topic. The
 * caller's modifier picks the collection and becomes part of the content key, which keeps equal
 * level ids in different topics apart. The server folder is instead found from the level id alone,
 * by searching the topics' level lists.
 */
#include "content/provider/providers/LearningWordsProvider.h"

#include <algorithm>

namespace mibble::content {

LearningWordsProvider::LearningWordsProvider(BaseProviderData& data, std::string gameType,
                                             std::vector<ProviderAssetCollection> assets)
    : DownloadableProvider(data, std::move(gameType), std::move(assets), "DefaultAssets", WordFiles())
{
    InitDefaultAssetMap();
}

const ProviderAssetCollection* LearningWordsProvider::CollectionFor(const std::string& keyModifier) const
{
    // No modifier means the first collection. A name that matches no collection gives null, and
    // CheckForLocalExist then answers false.
    if (keyModifier.empty())
        return _assets.empty() ? nullptr : &_assets.front();
    for (const auto& collection : _assets)
        if (engine::json::EnumName(collection.Game) == keyModifier)
            return &collection;
    return nullptr;
}

std::string LearningWordsProvider::GetRemoteFolder(const std::string& assetKey) const
{
    for (const auto& topic : _providerData.minigameDataSet) {
        bool wordTopic = std::any_of(_assets.begin(), _assets.end(), [&](const auto& c) { return c.Game == topic.GameType; });
        // Topics without a collection here are passed over even if they list the same id.
        if (!wordTopic || std::find(topic.Levels.begin(), topic.Levels.end(), assetKey) == topic.Levels.end())
            continue;
        const auto* settings = _providerData.Settings(topic.GameType);
        // The first match ends the search: if two word topics list the level, the earlier one in
        // minigameDataSet decides, and if it has no settings the result is empty.
        return settings ? settings->RemoteAssetsFolder : std::string();
    }
    return {};
}

std::shared_ptr<DefaultAssetData> LearningWordsProvider::LoadFromResources(const std::string& path)
{
    return WordFromPack(path, &LearningWordsAssetData::Sprite);
}

std::shared_ptr<DefaultAssetData> LearningWordsProvider::LoadFromLoadedFiles(const std::string& cacheName,
                                                                             const AssetFilter& filter, bool useCompression)
{
    return WordFromCache(cacheName, &LearningWordsAssetData::Sprite, filter, useCompression);
}

} // namespace mibble::content
