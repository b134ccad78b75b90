/*
 * Builds the address and cache key of a content file, hands it to the loader of its kind and keeps
 * the download marks in the preferences. InitializeLoaders waits for remote configuration and then
 * creates the loaders; downloads and reads reach them through Ready, which throws before that,
 * while the marks need no loaders. ReleaseUsedSources drops the held pictures and shuts a gate
 * that ReopenGate opens again after a wait. The gate is a flag for callers to read through
 * IsReady; the read methods here do not check it.
 */
#include "content/loader/RemoteAssetLoader.h"

#include "content/loader/LevelId.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Waits.h"
#include "services/remote_config/IRemoteConfigService.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace mibble::content {

namespace {
constexpr double kReleaseSeconds = 0.2;
// A day between attempts is already more than anyone waits for a tile.
constexpr std::int64_t kLongestRetryCap = 24 * 60 * 60;
} // namespace

RemoteAssetLoader::RemoteAssetLoader(services::remote_config::IRemoteConfigService& remoteConfig, LoaderDevices devices)
    : _remoteConfig(remoteConfig), _devices(std::move(devices))
{
}

engine::Task<> RemoteAssetLoader::InitializeLoaders()
{
    co_await _remoteConfig.InitializationAwaiter();
    _cleaningMemoryFromAssets = false;
    _assetsUrl = _remoteConfig.GetValue("remoteAssetsUrl").StringValue();
    // DownloadFiles puts its own "/" after the base, so "base//" is cut to "base".
    while (!_assetsUrl.empty() && _assetsUrl.back() == '/')
        _assetsUrl.pop_back();
    // Clamped as a 64-bit number before the cast: a negative setting becomes 0 and a huge one
    // 86400, and neither can overflow the int.
    _requestResendingMaxTimeout =
        static_cast<int>(std::clamp(_remoteConfig.GetValue("requestResendingMaxTimeout").LongValue(), std::int64_t{0}, kLongestRetryCap));
    // The cap is fixed when the loaders are built. A second call destroys the earlier loaders, so
    // no download may be running then.
    _loaders.emplace(_devices, _requestResendingMaxTimeout);
}

RemoteAssetLoader::Loaders& RemoteAssetLoader::Ready()
{
    if (!_loaders)
        throw std::logic_error("the content loaders are used before remote configuration is ready");
    return *_loaders;
}

engine::Task<bool> RemoteAssetLoader::DownloadFiles(DownloadAssetType assetType, std::string assetKey, std::string fileName,
                                                    std::string urlFolder, std::string cacheName)
{
    if (!IsUsableLevelId(assetKey) || !IsUsableLevelId(cacheName))
        throw std::invalid_argument("level id \"" + assetKey + "\" cannot name a file");
    auto& loaders = Ready();
    // Reads must pass exactly this text, because the cache name is its hash: cacheName "7" and
    // fileName "a.png" give "/7/a.png".
    std::string hashKey = "/" + cacheName + "/" + fileName;
    std::string base = _assetsUrl;
    if (!urlFolder.empty())
        base += "/" + PercentEncode(urlFolder);
    // Folder "pics", key "7" and file "a b.png" give the base followed by "/pics/7/a%20b.png".
    // Each part is encoded as one segment, so a slash inside urlFolder becomes "%2F" and does not
    // open a subfolder.
    std::string url = base + "/" + PercentEncode(assetKey) + "/" + PercentEncode(fileName);
    switch (assetType) {
    case DownloadAssetType::Image:
        co_return co_await loaders.sprite.LoadFromWeb(url, hashKey, true);
    case DownloadAssetType::Audio:
        co_return co_await loaders.audio.LoadFromWeb(url, hashKey, true);
    case DownloadAssetType::Video:
        co_return co_await loaders.video.LoadFromWeb(url, hashKey, true);
    }
    co_return false;
}

bool RemoteAssetLoader::CheckAssetInDownloadedFiles(const std::string& contentKey, int assetVersion) const
{
    std::string key = PrefsKey + contentKey;
    // Compared for equality, not order: a mark for version 3 satisfies neither version 4 nor
    // version 2, so going back a version also counts as not downloaded.
    return _devices.preferences.Has(key) && _devices.preferences.GetInt(key) == assetVersion;
}

void RemoteAssetLoader::MarkAsLoaded(const std::string& contentKey, int assetVersion)
{
    _devices.preferences.SetInt(PrefsKey + contentKey, assetVersion);
}

engine::SpriteRef RemoteAssetLoader::GetSprite(const std::string& hashKey, bool useCompression)
{
    return Ready().sprite.GetSprite(hashKey, useCompression);
}

std::shared_ptr<const engine::SoundClip> RemoteAssetLoader::GetAudioClip(const std::string& hashKey)
{
    return Ready().audio.GetAudioClip(hashKey);
}

std::string RemoteAssetLoader::GetVideoClipUrl(const std::string& hashKey) { return Ready().video.GetVideoClipUrl(hashKey); }

void RemoteAssetLoader::ReleaseUsedSources()
{
    _cleaningMemoryFromAssets = true;
    if (_loaders)
        _loaders->sprite.ReleaseSources();
    _tasks.Start(ReopenGate());
}

engine::Task<> RemoteAssetLoader::ReopenGate()
{
    // Each release takes its own number. With releases at 0 and 0.1 seconds, the first wakes at
    // 0.2, finds the count at 2 and leaves the gate shut; the second opens it at 0.3.
    int release = ++_releases;
    co_await engine::Delay(kReleaseSeconds);
    // A later release keeps the gate shut for its own full wait.
    if (release == _releases)
        _cleaningMemoryFromAssets = false;
}

} // namespace mibble::content
