/*
 * Builds animal records by tying the shared word steps to AnimalAssetData, whose picture field is
 * AnimalSprite. Packaged levels are read from under LevelAssets, downloaded ones from the cache.
 */
#include "content/provider/providers/AnimalProvider.h"

namespace mibble::content {

AnimalProvider::AnimalProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : DownloadableProvider(data, std::move(gameType), std::move(assets), "LevelAssets", WordFiles())
{
    // Called here rather than in a base constructor, where virtual calls would not yet reach this
    // class's overrides.
    InitDefaultAssetMap();
}

// Animal levels pass an empty folder to the loader, whatever the level.
std::string AnimalProvider::ServerFolder(const std::string&) const { return {}; }

std::shared_ptr<DefaultAssetData> AnimalProvider::LoadFromResources(const std::string& path)
{
    return WordFromPack(path, &AnimalAssetData::AnimalSprite);
}

std::shared_ptr<DefaultAssetData> AnimalProvider::LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                                      bool useCompression)
{
    return WordFromCache(cacheName, &AnimalAssetData::AnimalSprite, filter, useCompression);
}

} // namespace mibble::content
