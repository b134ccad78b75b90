// Pictures and sounds already in the download cache, by their cache key; nothing is downloaded here.
#pragma once
#include "content/loader/LoaderDevices.h"
#include "content/loader/RemoteAudioClipLoader.h"
#include "content/loader/RemoteSpriteLoader.h"

#include "engine/di/Container.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace mibble::content::remote {

class IAssetsProvider : public engine::Initializable {
public:
    // None when the key is not cached. `needCache` changes nothing: the cache is all there is.
    virtual engine::Task<engine::SpriteRef> GetSprite(std::string url, bool needCache) = 0;
    virtual engine::Task<std::shared_ptr<const engine::SoundClip>> GetAudioClip(std::string url, bool needCache) = 0;
};

class RemoteAssetsProvider final : public IAssetsProvider {
public:
    static constexpr int kRetryCapSeconds = 10;

    explicit RemoteAssetsProvider(LoaderDevices devices) : _devices(devices) {}
    void Initialize() override;
    engine::Task<engine::SpriteRef> GetSprite(std::string url, bool needCache) override;
    engine::Task<std::shared_ptr<const engine::SoundClip>> GetAudioClip(std::string url, bool needCache) override;

private:
    LoaderDevices _devices;
    std::optional<RemoteAudioClipLoader> _audioClipLoader;
    std::optional<RemoteSpriteLoader> _spriteLoader;
};

void InstallRemoteAssetsProvider(engine::Container& container, LoaderDevices devices);

} // namespace mibble::content::remote
