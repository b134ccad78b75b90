/*
 * Serves a picture from the disk cache when its flag is set, and otherwise downloads, decodes and
 * caches it. The flag in the preferences and the file in the save folder share one name, the hash
 * of the address, so both are found from the address alone.
 */
#include "content/remote/RemoteImageLoader.h"

#include "content/loader/CacheHash.h"

#include "engine/net/HttpClient.h"
#include "engine/ports/Files.h"
#include "engine/ports/Images.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <stdexcept>

namespace mibble::content::remote {

std::string RemoteImageLoader::GetHash(const std::string& url)
{
    // Base64 can contain "/", which in a path would split the file name into folders.
    std::string hash = Md5Base64(url);
    std::replace(hash.begin(), hash.end(), '/', '1');
    return hash;
}

bool RemoteImageLoader::ImageCached(const std::string& imageUrl) const { return _devices.preferences.GetInt(GetHash(imageUrl), 0) != 0; }

engine::Task<engine::Image> RemoteImageLoader::GetTexture(std::string imageUrl)
{
    // The flag alone picks the branch: a cached picture that fails to load raises its error to the
    // caller, and the web is not tried.
    if (ImageCached(imageUrl))
        co_return LoadFromDisk(imageUrl);
    co_return co_await LoadFromWeb(imageUrl);
}

engine::Task<engine::Image> RemoteImageLoader::LoadFromWeb(std::string imageUrl)
{
    engine::HttpRequest request;
    request.url = imageUrl;
    auto response = co_await _devices.http.Send(std::move(request));
    // A request that got no proper answer has an error text; one that was answered can still carry
    // a failing status, so both are tested before decoding.
    if (!response.error.empty())
        throw std::runtime_error("the picture could not be downloaded: " + response.error);
    if (!response.Ok())
        throw std::runtime_error("the picture's server answered with status " + std::to_string(response.status));
    engine::Image texture = _devices.codec.Decode(response.body);
    // Each download keeps its own address, so overlapping ones are each cached where they belong.
    SaveTextureToDisk(texture, imageUrl);
    co_return texture;
}

engine::Image RemoteImageLoader::LoadFromDisk(const std::string& imageUrl)
{
    auto bytes = _devices.files.Read(CacheFile(imageUrl));
    engine::Image image = _devices.codec.Decode(bytes);
    if (image.Empty())
        throw std::runtime_error("the cached picture could not be read");
    return image;
}

void RemoteImageLoader::SaveTextureToDisk(const engine::Image& texture, const std::string& imageUrl)
{
    // The file goes first: if writing it throws, the flag stays unset and the next ask downloads
    // again.
    _devices.files.WriteAtomic(CacheFile(imageUrl), _devices.codec.EncodePng(texture));
    _devices.preferences.SetInt(GetHash(imageUrl), 1);
}

} // namespace mibble::content::remote
