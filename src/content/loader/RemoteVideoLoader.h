// Videos from the content server, kept as the server sent them and played from their cache file.
#pragma once
#include "content/loader/RemoteFileLoader.h"

namespace mibble::content {

class RemoteVideoLoader final : public RemoteFileLoader {
public:
    static constexpr const char* VideoType = ".mp4";

    RemoteVideoLoader(LoaderDevices& devices, int requestMaxTimeout);

    // The cache file's path, or empty when the file is not cached or empty; throws when a cached file is gone.
    std::string GetVideoClipUrl(const std::string& hashKey);

protected:
    // Decoding a whole video to check it costs too much; an MP4 that does not open with its type box is refused.
    std::vector<std::uint8_t> ToStored(const std::vector<std::uint8_t>& body) override;
};

} // namespace mibble::content
