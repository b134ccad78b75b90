#include "content/provider/providers/AnimalProvider.h"

#include "content/provider/PackagedResources.h"

namespace mibble::content {

AnimalProvider::AnimalProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : DownloadableProvider(data, std::move(gameType), std::move(assets), "LevelAssets", WordFiles())
{
    InitDefaultAssetMap();
}

std::string AnimalProvider::ServerFolder(const std::string&) const { return {}; }

std::shared_ptr<DefaultAssetData> AnimalProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<AnimalAssetData>();
    record->AnimalSprite = pack.Picture(path + "icon");
    record->OutlinedSprite = pack.Picture(path + "stroke");
    record->FirstSound = pack.Sound(path + "pronounce_first_sound");
    record->SecondSound = pack.Sound(path + "pronounce_second_sound");
    record->ThirdSound = pack.Sound(path + "pronounce_third_sound");
    record->AllSounds = pack.Sound(path + "pronounce_all_sound");
    record->VideoClip = pack.Video(path + "pronounce_video_preview");
    return record;
}

std::shared_ptr<DefaultAssetData> AnimalProvider::LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                                      bool useCompression)
{
    auto path = "/" + cacheName + "/";
    auto record = std::make_shared<AnimalAssetData>();
    record->AnimalSprite = GetStorageSprite(path + "Icon.png", filter, useCompression);
    record->OutlinedSprite = GetStorageSprite(path + "stroke.png", filter, useCompression);
    record->FirstSound = GetStorageAudioClip(path + "pronounce_first_sound.mp3", filter);
    record->SecondSound = GetStorageAudioClip(path + "pronounce_second_sound.mp3", filter);
    record->ThirdSound = GetStorageAudioClip(path + "pronounce_third_sound.mp3", filter);
    record->AllSounds = GetStorageAudioClip(path + "pronounce_all_sound.mp3", filter);
    record->VideoClipUrl = GetStorageVideoUrl(path + "pronounce_video_preview.mp4", filter);
    return record;
}

} // namespace mibble::content
