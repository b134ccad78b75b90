/*
 * Proves a downloaded clip by decoding it, and decodes the cached file anew at each read, so no
 * clip is shared between calls.
 */
#include "content/loader/RemoteAudioClipLoader.h"

#include "engine/ports/Audio.h"
#include "engine/ports/Files.h"

namespace mibble::content {

RemoteAudioClipLoader::RemoteAudioClipLoader(LoaderDevices& devices, int requestMaxTimeout)
    : RemoteFileLoader(devices, requestMaxTimeout, "Audio", AudioType)
{
}

std::vector<std::uint8_t> RemoteAudioClipLoader::ToStored(const std::vector<std::uint8_t>& body)
{
    // The decoded clip is dropped; the call is made for its exception, which LoadFromWeb catches
    // and treats as a failed attempt.
    _devices.audio.Decode(body, "download");
    return body;
}

std::shared_ptr<const engine::SoundClip> RemoteAudioClipLoader::GetAudioClip(const std::string& hashKey)
{
    if (!Cached(hashKey))
        return nullptr;
    auto file = CacheFile(hashKey);
    return std::make_shared<engine::SoundClip>(_devices.audio.Decode(_devices.files.Read(file), file.filename().string()));
}

} // namespace mibble::content
