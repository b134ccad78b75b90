// One record type's provider: where its packaged resources lie, when a level counts as present, and how its
// record is built from the pack or from the download cache.
#pragma once
#include "content/provider/AssetData.h"
#include "content/provider/AssetFilterType.h"
#include "content/provider/BaseProviderData.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>
#include <set>

namespace mibble::content {

struct ProviderAssetCollection {
    content::Game Game;
    // None when the level list has no entry for the topic.
    std::optional<std::set<std::string>> Assets;
    bool Updatable = false;
};

class BaseAssetProvider {
public:
    static constexpr const char* ImageType = ".png";
    static constexpr const char* AudioType = ".mp3";
    static constexpr const char* VideoType = ".mp4";

    virtual ~BaseAssetProvider() = default;
    BaseAssetProvider(const BaseAssetProvider&) = delete;
    BaseAssetProvider& operator=(const BaseAssetProvider&) = delete;

    // The packaged record, else the downloaded one at the current content version, else null.
    engine::Task<std::shared_ptr<DefaultAssetData>> LoadAssets(std::string assetKey, std::string overrideModifier,
                                                               AssetFilter filter, bool useCompression, Decoding decoding);
    // Packaged, or downloaded at the current content version.
    virtual bool CheckForExist(const std::string& assetKey, const std::string& overrideModifier);
    virtual bool CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier);
    // Fetches every file of the level; false at the first file the server does not have.
    virtual engine::Task<bool> DownloadAssetsFor(std::string assetKey, std::string overrideModifier);
    std::string GetModifiedKey(const std::string& assetKey, const std::string& overrideModifier) const;

protected:
    BaseAssetProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets,
                      std::string folderPath);
    // Called by each subclass's constructor, once its own state is set.
    void InitDefaultAssetMap();
    void AddToAssets(const std::string& asset, const std::string& overrideModifier);
    // Registers the level when its packaged resource is there; gives whether it is.
    bool PackagedWhen(bool present, const std::string& assetKey, const std::string& overrideModifier);
    // The level id of a resource folder given to LoadFromResources.
    std::string LevelIdOf(const std::string& path) const;

    // `path` is the level's resource folder, ending in "/".
    virtual std::shared_ptr<DefaultAssetData> LoadFromResources(const std::string& path);
    // `cacheName` is the level's folder in the cache.
    virtual std::shared_ptr<DefaultAssetData> LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                                  bool useCompression);

    std::string _folderPath;
    std::string _gameType;
    BaseProviderData& _providerData;
    std::vector<ProviderAssetCollection> _assets;
};

} // namespace mibble::content
