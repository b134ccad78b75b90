/*
 * Builds colour records of three pictures and a preview video, from the pack or from the cache.
 * The base class handles presence and downloading, working from the file list given in the
 * constructor. The names in that list have to agree with those LoadFromLoadedFiles asks for, since
 * they are the names the files are downloaded under.
 */
#include "content/provider/providers/ColorProvider.h"

#include "content/provider/PackagedResources.h"

namespace mibble::content {

ColorProvider::ColorProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : DownloadableProvider(data, std::move(gameType), std::move(assets), "Colors",
                           {{"Icon1.png", DownloadAssetType::Image},
                            {"Icon2.png", DownloadAssetType::Image},
                            {"Icon3.png", DownloadAssetType::Image},
                            {"pronounce_video_preview.mp4", DownloadAssetType::Video}})
{
    InitDefaultAssetMap();
}

std::string ColorProvider::ServerFolder(const std::string&) const
{
    // Looked up on each call and the same for every colour level; without settings for the topic
    // the folder is empty.
    const auto* settings = _providerData.Settings(Game::ColorMiniGame);
    return settings ? settings->RemoteAssetsFolder : std::string();
}

std::shared_ptr<DefaultAssetData> ColorProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<ColorAssetData>();
    // Pack reads add the extension themselves, so the names here have none, unlike the cache names
    // below.
    record->FirstSprite = pack.Picture(path + "Icon1");
    record->SecondSprite = pack.Picture(path + "Icon2");
    record->ThirdSprite = pack.Picture(path + "Icon3");
    record->VideoClip = pack.Video(path + "pronounce_video_preview");
    return record;
}

std::shared_ptr<DefaultAssetData> ColorProvider::LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                                     bool useCompression)
{
    auto path = "/" + cacheName + "/";
    auto record = std::make_shared<ColorAssetData>();
    record->FirstSprite = GetStorageSprite(path + "Icon1.png", filter, useCompression);
    record->SecondSprite = GetStorageSprite(path + "Icon2.png", filter, useCompression);
    record->ThirdSprite = GetStorageSprite(path + "Icon3.png", filter, useCompression);
    // A downloaded record carries its video in VideoClipUrl and a packaged one in VideoClip, so
    // users of the record have to look at both. Parts the filter leaves out stay null or empty.
    record->VideoClipUrl = GetStorageVideoUrl(path + "pronounce_video_preview.mp4", filter);
    return record;
}

} // namespace mibble::content
