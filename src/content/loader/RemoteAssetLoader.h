// The content server's files through one loader per kind, with the cache in the app's data folder.
#pragma once
#include "content/loader/IRemoteAssetLoaderService.h"
#include "content/loader/LoaderDevices.h"
#include "content/loader/RemoteAudioClipLoader.h"
#include "content/loader/RemoteSpriteLoader.h"
#include "content/loader/RemoteVideoLoader.h"

#include <optional>

namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::content {

// Keeps the devices, the loaders built on them and the state of the picture release in one object.
// Its loaders refer back to members of this object, so it has to outlive every download it
// started.
class RemoteAssetLoader final : public IRemoteAssetLoaderService {
public:
    // Keeps the level marks apart from the file markers, which RemoteFileLoader writes to the same
    // preferences under bare hashes. Content key "7" is stored as "DownloadedAssets_7"; with
    // another prefix the marks already on a device would no longer be found.
    static constexpr const char* PrefsKey = "DownloadedAssets_";

    RemoteAssetLoader(services::remote_config::IRemoteConfigService& remoteConfig, LoaderDevices devices);

    engine::Task<> InitializeLoaders() override;
    engine::Task<bool> DownloadFiles(DownloadAssetType assetType, std::string assetKey, std::string fileName,
                                     std::string urlFolder, std::string cacheName) override;
    bool CheckAssetInDownloadedFiles(const std::string& contentKey, int assetVersion) const override;
    engine::SpriteRef GetSprite(const std::string& hashKey, bool useCompression) override;
    std::shared_ptr<const engine::SoundClip> GetAudioClip(const std::string& hashKey) override;
    std::string GetVideoClipUrl(const std::string& hashKey) override;
    void MarkAsLoaded(const std::string& contentKey, int assetVersion) override;
    void ReleaseUsedSources() override;
    // Speaks only of the picture release: it is true before InitializeLoaders too, so it does not
    // tell whether the loaders exist.
    bool IsReady() const override { return !_cleaningMemoryFromAssets; }

private:
    struct Loaders {
        Loaders(LoaderDevices& devices, int cap) : audio(devices, cap), video(devices, cap), sprite(devices, cap) {}
        RemoteAudioClipLoader audio;
        RemoteVideoLoader video;
        RemoteSpriteLoader sprite;
    };
    Loaders& Ready();
    engine::Task<> ReopenGate();

    services::remote_config::IRemoteConfigService& _remoteConfig;
    // Declared before _loaders, so it is built earlier and destroyed later than the loaders, which
    // hold a reference to it.
    LoaderDevices _devices;
    std::string _assetsUrl;
    // Empty until InitializeLoaders has read the retry cap that the constructors need.
    std::optional<Loaders> _loaders;
    bool _cleaningMemoryFromAssets = false;
    int _requestResendingMaxTimeout = 0;
    int _releases = 0;
    engine::TaskScope _tasks;
};

} // namespace mibble::content
