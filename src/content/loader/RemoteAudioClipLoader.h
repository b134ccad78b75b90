// Sound clips from the content server, kept as the server sent them once they decode.
#pragma once
#include "content/loader/RemoteFileLoader.h"
#include "engine/audio/SoundClip.h"

#include <memory>

namespace mibble::content {

class RemoteAudioClipLoader final : public RemoteFileLoader {
public:
    static constexpr const char* AudioType = ".mp3";

    RemoteAudioClipLoader(LoaderDevices& devices, int requestMaxTimeout);

    // Null when the file is not cached; throws when a cached file is gone or broken.
    std::shared_ptr<const engine::SoundClip> GetAudioClip(const std::string& hashKey);

protected:
    std::vector<std::uint8_t> ToStored(const std::vector<std::uint8_t>& body) override;
};

} // namespace mibble::content
