// The steps the animal, colour and word providers share: presence by the packaged list or the download mark,
// downloading a level file by file with its progress, and reading parts from the cache.
#pragma once
#include "content/loader/DownloadAssetType.h"
#include "content/provider/BaseAssetProvider.h"

namespace mibble::content {

struct RemoteFile {
    std::string name;
    DownloadAssetType kind;
};

class DownloadableProvider : public BaseAssetProvider {
public:
    bool CheckForExist(const std::string& assetKey, const std::string& overrideModifier) override;
    bool CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier) override;
    engine::Task<bool> DownloadAssetsFor(std::string assetKey, std::string overrideModifier) override;

protected:
    DownloadableProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets,
                         std::string folderPath, std::vector<RemoteFile> files);

    // The topic name content keys are made with: empty for the provider's own, the modifier for the word topics.
    virtual std::string KeyModifier(const std::string& overrideModifier) const = 0;
    // The collection whose packaged list and flag decide, or null.
    virtual const ProviderAssetCollection* CollectionFor(const std::string& keyModifier) const = 0;
    virtual std::string ServerFolder(const std::string& assetKey) const = 0;

    engine::SpriteRef GetStorageSprite(const std::string& path, const AssetFilter& filter, bool useCompression);
    SoundRef GetStorageAudioClip(const std::string& path, const AssetFilter& filter);
    std::string GetStorageVideoUrl(const std::string& path, const AssetFilter& filter);

private:
    std::vector<RemoteFile> _files;
};

// The seven files of a word, whether an animal's or another topic's.
std::vector<RemoteFile> WordFiles();

} // namespace mibble::content
