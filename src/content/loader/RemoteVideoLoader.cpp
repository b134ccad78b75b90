/*
 * Accepts a downloaded video by its opening bytes and hands out the path of the cached file
 * instead of its content.
 */
#include "content/loader/RemoteVideoLoader.h"

#include "engine/ports/Audio.h"
#include "engine/ports/Files.h"

#include <algorithm>
#include <string_view>

namespace mibble::content {

RemoteVideoLoader::RemoteVideoLoader(LoaderDevices& devices, int requestMaxTimeout)
    : RemoteFileLoader(devices, requestMaxTimeout, "Video", VideoType)
{
}

std::vector<std::uint8_t> RemoteVideoLoader::ToStored(const std::vector<std::uint8_t>& body)
{
    constexpr std::string_view typeBox = "ftyp";
    // An MP4 box opens with a four-byte size and then its four-byte type, hence the offset of 4.
    // The length is tested first, so the comparison stays inside the body.
    if (body.size() < 8 || !std::equal(typeBox.begin(), typeBox.end(), body.begin() + 4))
        throw engine::MediaError("the downloaded video is not an MP4 file");
    return body;
}

std::string RemoteVideoLoader::GetVideoClipUrl(const std::string& hashKey)
{
    if (!Cached(hashKey))
        return {};
    auto file = CacheFile(hashKey);
    // The file is read in full just to see that it is there and not empty.
    return _devices.files.Read(file).empty() ? std::string() : file.string();
}

} // namespace mibble::content
