// Single content files from the content server, kept in the device cache, and the per-level download marks.
#pragma once
#include "content/loader/DownloadAssetType.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace mibble::content {

class IRemoteAssetLoaderService {
public:
    virtual ~IRemoteAssetLoaderService() = default;
    // Ends once the configuration is read and the loaders exist; nothing else works before.
    virtual engine::Task<> InitializeLoaders() = 0;
    // Fetches base[/urlFolder]/levelId/fileName into the cache under "/" + cacheName + "/" + fileName. False when
    // the server says the file does not exist; other failures are retried until the file arrives.
    virtual engine::Task<bool> DownloadFiles(DownloadAssetType assetType, std::string assetKey, std::string fileName,
                                             std::string urlFolder, std::string cacheName) = 0;
    // A level never marked counts as not downloaded, whatever the version.
    virtual bool CheckAssetInDownloadedFiles(const std::string& contentKey, int assetVersion) const = 0;
    // Reads by relative file path: null or empty when the file is not cached; throws when it is marked but broken.
    virtual engine::SpriteRef GetSprite(const std::string& hashKey, bool useCompression) = 0;
    virtual std::shared_ptr<const engine::SoundClip> GetAudioClip(const std::string& hashKey) = 0;
    virtual std::string GetVideoClipUrl(const std::string& hashKey) = 0;
    virtual void MarkAsLoaded(const std::string& contentKey, int assetVersion) = 0;
    // Lets go of the cached pictures; reads wait about 200 ms meanwhile (IsReady is false).
    virtual void ReleaseUsedSources() = 0;
    virtual bool IsReady() const = 0;
};

} // namespace mibble::content
