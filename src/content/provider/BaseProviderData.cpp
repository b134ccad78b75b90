/*
 * Gathers what the providers share and works out, once at construction, which level ids occur in
 * more than one topic. That set decides the cache folder name of each level.
 */
#include "content/provider/BaseProviderData.h"

#include <map>

namespace mibble::content {

BaseProviderData::BaseProviderData(int actualAssetVersion, IRemoteAssetLoaderService& remoteLoader,
                                   const services::configs::DefaultAssetsConfig& defaultAssetsConfig,
                                   std::set<std::string>& currentAssets, DownloadProgressHandler& progressHandler,
                                   std::vector<MiniGameLevelData> minigameDataSet,
                                   std::vector<BuildInResourcesData> buildInResources, PackagedResources& resources)
    : actualAssetVersion(actualAssetVersion)
    , remoteLoader(remoteLoader)
    , defaultAssetsConfig(defaultAssetsConfig)
    , currentAssets(currentAssets)
    , progressHandler(progressHandler)
    , minigameDataSet(std::move(minigameDataSet))
    , buildInResources(std::move(buildInResources))
    , resources(resources)
{
    std::map<std::string, std::set<Game>> topicsOfLevel;
    // Needs `this->`, as the plain name means the constructor's parameter, which has already been
    // moved from. Topics go into a set, so an id repeated within one topic still counts once.
    for (const auto& topic : this->minigameDataSet)
        for (const auto& level : topic.Levels)
            topicsOfLevel[level].insert(topic.GameType);
    for (const auto& [level, topics] : topicsOfLevel)
        if (topics.size() > 1)
            _sharedLevelIds.insert(level);
}

// The first entry for the topic wins. The pointer leads into buildInResources and is valid only
// while that list is unchanged.
const BuildInResourcesData* BaseProviderData::Settings(Game game) const
{
    for (const auto& settings : buildInResources)
        if (settings.GameType == game)
            return &settings;
    return nullptr;
}

std::string BaseProviderData::CacheName(const std::string& levelId, const std::string& contentKey) const
{
    // If "apple" is in two topics it gives the content key, such as "apple_HouseMiniGame"; "sofa"
    // in one topic gives "sofa".
    return _sharedLevelIds.contains(levelId) ? contentKey : levelId;
}

} // namespace mibble::content
