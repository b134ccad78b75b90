// A one-shot picture download with a cache of its own: the picture is kept as PNG in the data folder under the
// hash of its address, and later asks read it from there.
#pragma once
#include "engine/ports/Display.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <string>

namespace mibble::engine {
class HttpClient;
class IFileSystem;
class IImageCodec;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::content::remote {

class RemoteImageLoader {
public:
    struct Devices {
        engine::HttpClient& http;
        engine::IFileSystem& files;
        engine::IImageCodec& codec;
        engine::PreferenceStore& preferences;
    };
    RemoteImageLoader(Devices devices, std::filesystem::path savePath) : _devices(devices), _savePath(std::move(savePath)) {}

    engine::Task<engine::Image> GetTexture(std::string imageUrl);
    bool ImageCached(const std::string& imageUrl) const;
    // Fails with the request's error; a picture that arrives is cached under its own address.
    engine::Task<engine::Image> LoadFromWeb(std::string imageUrl);
    // Fails when the cache file is missing or unreadable.
    engine::Image LoadFromDisk(const std::string& imageUrl);
    void SaveTextureToDisk(const engine::Image& texture, const std::string& imageUrl);
    // MD5 in Base64 with "/" as "1"; "+" stays.
    static std::string GetHash(const std::string& url);

private:
    std::filesystem::path CacheFile(const std::string& imageUrl) const { return _savePath / GetHash(imageUrl); }

    Devices _devices;
    std::filesystem::path _savePath;
};

} // namespace mibble::content::remote
