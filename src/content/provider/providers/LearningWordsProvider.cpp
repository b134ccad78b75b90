#include "content/provider/providers/LearningWordsProvider.h"

#include "content/provider/PackagedResources.h"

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
        if (!wordTopic || std::find(topic.Levels.begin(), topic.Levels.end(), assetKey) == topic.Levels.end())
            continue;
        const auto* settings = _providerData.Settings(topic.GameType);
        return settings ? settings->RemoteAssetsFolder : std::string();
    }
    return {};
}

std::shared_ptr<DefaultAssetData> LearningWordsProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<LearningWordsAssetData>();
    record->Sprite = pack.Picture(path + "icon");
    record->OutlinedSprite = pack.Picture(path + "stroke");
    record->FirstSound = pack.Sound(path + "pronounce_first_sound");
    record->SecondSound = pack.Sound(path + "pronounce_second_sound");
    record->ThirdSound = pack.Sound(path + "pronounce_third_sound");
    record->AllSounds = pack.Sound(path + "pronounce_all_sound");
    record->VideoClip = pack.Video(path + "pronounce_video_preview");
    return record;
}

std::shared_ptr<DefaultAssetData> LearningWordsProvider::LoadFromLoadedFiles(const std::string& cacheName,
                                                                             const AssetFilter& filter, bool useCompression)
{
    auto path = "/" + cacheName + "/";
    auto record = std::make_shared<LearningWordsAssetData>();
    record->Sprite = GetStorageSprite(path + "Icon.png", filter, useCompression);
    record->OutlinedSprite = GetStorageSprite(path + "stroke.png", filter, useCompression);
    record->FirstSound = GetStorageAudioClip(path + "pronounce_first_sound.mp3", filter);
    record->SecondSound = GetStorageAudioClip(path + "pronounce_second_sound.mp3", filter);
    record->ThirdSound = GetStorageAudioClip(path + "pronounce_third_sound.mp3", filter);
    record->AllSounds = GetStorageAudioClip(path + "pronounce_all_sound.mp3", filter);
    record->VideoClipUrl = GetStorageVideoUrl(path + "pronounce_video_preview.mp4", filter);
    return record;
}

} // namespace mibble::content
