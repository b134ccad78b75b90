/*
 * Decides whether a level is on the device, downloads it when asked and reads single parts back
 * from the cache. A content key, made from the level id and the topic modifier, ties these
 * together: the present-key set, the download mark and the progress listeners all use it.
 * Subclasses supply the file list, the server folder and, where they serve several topics, the
 * modifier and collection.
 */
#include "content/provider/providers/DownloadableProvider.h"

#include "content/loader/IRemoteAssetLoaderService.h"
#include "content/provider/DownloadProgressHandler.h"
#include "engine/tasks/Waits.h"
#include "services/configs/DefaultAssetsConfig.h"

#include <algorithm>

namespace mibble::content {

DownloadableProvider::DownloadableProvider(BaseProviderData& data, std::string gameType,
                                           std::vector<ProviderAssetCollection> assets, std::string folderPath,
                                           std::vector<RemoteFile> files)
    : BaseAssetProvider(data, std::move(gameType), std::move(assets), std::move(folderPath)), _files(std::move(files))
{
}

std::vector<RemoteFile> WordFiles()
{
    // WordFromCache asks for these exact names, so a rename has to be made in both places. The
    // packaged picture is spelled "icon", in lower case, and is independent of this list.
    return {{"Icon.png", DownloadAssetType::Image},
            {"stroke.png", DownloadAssetType::Image},
            {"pronounce_first_sound.mp3", DownloadAssetType::Audio},
            {"pronounce_second_sound.mp3", DownloadAssetType::Audio},
            {"pronounce_third_sound.mp3", DownloadAssetType::Audio},
            {"pronounce_all_sound.mp3", DownloadAssetType::Audio},
            {"pronounce_video_preview.mp4", DownloadAssetType::Video}};
}

bool DownloadableProvider::CheckForExist(const std::string& assetKey, const std::string& overrideModifier)
{
    // Resolved once and then passed on, so the set lookup, the base check and the new entry all
    // speak of the same topic.
    auto modifier = KeyModifier(overrideModifier);
    auto contentKey = GetModifiedKey(assetKey, modifier);
    // A key already in the set answers at once, without going to the packaged list or the download
    // mark again.
    if (_providerData.currentAssets.contains(contentKey))
        return true;
    if (!BaseAssetProvider::CheckForExist(assetKey, modifier))
        return false;
    AddToAssets(assetKey, modifier);
    return true;
}

bool DownloadableProvider::CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier)
{
    auto modifier = KeyModifier(overrideModifier);
    const auto* collection = CollectionFor(modifier);
    if (!collection)
        return false;
    const auto& config = _providerData.defaultAssetsConfig;
    auto contentKey = GetModifiedKey(assetKey, modifier);
    // An updatable collection's packaged levels count only while the packaged version equals the
    // current one. With packaged version 3 and current version 4, a listed level is refused here;
    // in a collection that is not updatable it would still count.
    bool versionHolds = !collection->Updatable || config.assetKey == _providerData.actualAssetVersion;
    bool listed = std::find(config.defaultAssets.begin(), config.defaultAssets.end(), contentKey) != config.defaultAssets.end();
    return PackagedWhen(versionHolds && listed, assetKey, modifier);
}

engine::Task<bool> DownloadableProvider::DownloadAssetsFor(std::string assetKey, std::string overrideModifier)
{
    auto modifier = KeyModifier(overrideModifier);
    auto contentKey = GetModifiedKey(assetKey, modifier);
    auto cacheName = _providerData.CacheName(assetKey, contentKey);
    auto folder = ServerFolder(assetKey);
    auto& progress = _providerData.progressHandler;
    float count = static_cast<float>(_files.size());
    int done = 0;
    for (const auto& file : _files) {
        // Reported before each file, so with seven files the values run 0, 1/7 and so on up to
        // 6/7, about 0.86. The final 1 is sent separately below. An empty list skips the loop, so
        // `count` is never a zero divisor.
        progress.CallProgressEvent(contentKey, static_cast<float>(done) / count);
        // Files are fetched one after another, and the first failure ends the download before the
        // level is marked as loaded or added to the present keys.
        if (!co_await _providerData.remoteLoader.DownloadFiles(file.kind, assetKey, file.name, folder, cacheName))
            co_return false;
        ++done;
    }
    // The level is marked and added before progress reaches 1, so a listener that reacts to 1 by
    // asking for the level finds its key present.
    _providerData.remoteLoader.MarkAsLoaded(contentKey, _providerData.actualAssetVersion);
    AddToAssets(assetKey, modifier);
    co_await engine::NextFrame();
    progress.CallProgressEvent(contentKey, 1);
    progress.Remove(contentKey);
    co_return true;
}

engine::SpriteRef DownloadableProvider::GetStorageSprite(const std::string& path, const AssetFilter& filter, bool useCompression)
{
    // The filter is asked first, so an unwanted part costs no cache read.
    return Wants(filter, AssetFilterType::Sprite) ? _providerData.remoteLoader.GetSprite(path, useCompression) : nullptr;
}

SoundRef DownloadableProvider::GetStorageAudioClip(const std::string& path, const AssetFilter& filter)
{
    return Wants(filter, AssetFilterType::AudioClip) ? _providerData.remoteLoader.GetAudioClip(path) : nullptr;
}

std::string DownloadableProvider::GetStorageVideoUrl(const std::string& path, const AssetFilter& filter)
{
    return Wants(filter, AssetFilterType::Video) ? _providerData.remoteLoader.GetVideoClipUrl(path) : std::string();
}

} // namespace mibble::content
