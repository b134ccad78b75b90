/*
 * Answers sprite and sound requests by URL through two loaders that exist only once Initialize has
 * run. Requests made before that throw a logic_error.
 */
#include "content/remote/RemoteAssetsProvider.h"

#include <stdexcept>

namespace mibble::content::remote {

void RemoteAssetsProvider::Initialize()
{
    // emplace builds the loaders in place, and a second call would replace them with new ones.
    _audioClipLoader.emplace(_devices, kRetryCapSeconds);
    _spriteLoader.emplace(_devices, kRetryCapSeconds);
}

engine::Task<engine::SpriteRef> RemoteAssetsProvider::GetSprite(std::string url, bool)
{
    if (!_spriteLoader)
        throw std::logic_error("the remote assets provider was used before it started");
    // The caller's flag is ignored; the loader is given true every time.
    co_return _spriteLoader->GetSprite(url, true);
}

engine::Task<std::shared_ptr<const engine::SoundClip>> RemoteAssetsProvider::GetAudioClip(std::string url, bool)
{
    if (!_audioClipLoader)
        throw std::logic_error("the remote assets provider was used before it started");
    co_return _audioClipLoader->GetAudioClip(url);
}

void InstallRemoteAssetsProvider(engine::Container& container, LoaderDevices devices)
{
    // The factory keeps its own copy of `devices`, so it can run after this function returns.
    container.BindSingle<RemoteAssetsProvider, IAssetsProvider>([devices](engine::Container&) { return new RemoteAssetsProvider(devices); });
}

} // namespace mibble::content::remote
