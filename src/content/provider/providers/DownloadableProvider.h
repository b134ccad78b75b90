// The steps the animal, colour and word providers share: presence by the packaged list or the download mark,
// downloading a level file by file with its progress, and reading parts from the cache.
#pragma once
#include "content/loader/DownloadAssetType.h"
#include "content/provider/BaseAssetProvider.h"
#include "content/provider/PackagedResources.h"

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

    // The topic name content keys are made with: empty (the provider's own topic) unless a subclass says otherwise.
    virtual std::string KeyModifier(const std::string&) const { return {}; }
    // The collection whose packaged list and flag decide, or null; the provider's only one unless said otherwise.
    virtual const ProviderAssetCollection* CollectionFor(const std::string&) const
    {
        return _assets.empty() ? nullptr : &_assets.front();
    }
    virtual std::string ServerFolder(const std::string& assetKey) const = 0;

    engine::SpriteRef GetStorageSprite(const std::string& path, const AssetFilter& filter, bool useCompression);
    SoundRef GetStorageAudioClip(const std::string& path, const AssetFilter& filter);
    std::string GetStorageVideoUrl(const std::string& path, const AssetFilter& filter);

    // A word's record, an animal's or another topic's: they differ only in the name of the picture's field.
    template <typename Record> std::shared_ptr<Record> WordFromPack(const std::string& path, engine::SpriteRef Record::*picture);
    template <typename Record>
    std::shared_ptr<Record> WordFromCache(const std::string& cacheName, engine::SpriteRef Record::*picture,
                                          const AssetFilter& filter, bool useCompression);

private:
    std::vector<RemoteFile> _files;
};

// The seven files of a word, whether an animal's or another topic's.
std::vector<RemoteFile> WordFiles();

template <typename Record>
std::shared_ptr<Record> DownloadableProvider::WordFromPack(const std::string& path, engine::SpriteRef Record::*picture)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<Record>();
    (*record).*picture = pack.Picture(path + "icon");
    record->OutlinedSprite = pack.Picture(path + "stroke");
    record->FirstSound = pack.Sound(path + "pronounce_first_sound");
    record->SecondSound = pack.Sound(path + "pronounce_second_sound");
    record->ThirdSound = pack.Sound(path + "pronounce_third_sound");
    record->AllSounds = pack.Sound(path + "pronounce_all_sound");
    record->VideoClip = pack.Video(path + "pronounce_video_preview");
    return record;
}

template <typename Record>
std::shared_ptr<Record> DownloadableProvider::WordFromCache(const std::string& cacheName, engine::SpriteRef Record::*picture,
                                                            const AssetFilter& filter, bool useCompression)
{
    auto path = "/" + cacheName + "/";
    auto record = std::make_shared<Record>();
    (*record).*picture = GetStorageSprite(path + "Icon.png", filter, useCompression);
    record->OutlinedSprite = GetStorageSprite(path + "stroke.png", filter, useCompression);
    record->FirstSound = GetStorageAudioClip(path + "pronounce_first_sound.mp3", filter);
    record->SecondSound = GetStorageAudioClip(path + "pronounce_second_sound.mp3", filter);
    record->ThirdSound = GetStorageAudioClip(path + "pronounce_third_sound.mp3", filter);
    record->AllSounds = GetStorageAudioClip(path + "pronounce_all_sound.mp3", filter);
    record->VideoClipUrl = GetStorageVideoUrl(path + "pronounce_video_preview.mp4", filter);
    return record;
}

} // namespace mibble::content
