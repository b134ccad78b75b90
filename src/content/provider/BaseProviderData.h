// What every per-topic provider shares: the content version, the loader, the packaged list and resources, the
// present-key set, the progress listeners and the topic lists of remote configuration.
#pragma once
#include "content/order/MiniGameLevelData.h"
#include "content/provider/BuildInResourcesData.h"

#include <set>
#include <string>
#include <vector>

namespace mibble::services::configs {
struct DefaultAssetsConfig;
}

namespace mibble::content {

class DownloadProgressHandler;
class IRemoteAssetLoaderService;
class PackagedResources;

struct BaseProviderData {
    BaseProviderData(int actualAssetVersion, IRemoteAssetLoaderService& remoteLoader,
                     const services::configs::DefaultAssetsConfig& defaultAssetsConfig, std::set<std::string>& currentAssets,
                     DownloadProgressHandler& progressHandler, std::vector<MiniGameLevelData> minigameDataSet,
                     std::vector<BuildInResourcesData> buildInResources, PackagedResources& resources);

    // The settings of a topic, or null.
    const BuildInResourcesData* Settings(Game game) const;
    // Where a level's files are cached: the level id, or the content key for an id that more than one topic
    // lists, so that those topics do not overwrite each other's files.
    std::string CacheName(const std::string& levelId, const std::string& contentKey) const;

    int actualAssetVersion;
    IRemoteAssetLoaderService& remoteLoader;
    const services::configs::DefaultAssetsConfig& defaultAssetsConfig;
    std::set<std::string>& currentAssets;
    DownloadProgressHandler& progressHandler;
    std::vector<MiniGameLevelData> minigameDataSet;
    std::vector<BuildInResourcesData> buildInResources;
    PackagedResources& resources;

private:
    std::set<std::string> _sharedLevelIds;
};

} // namespace mibble::content
