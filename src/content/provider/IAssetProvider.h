// A level's content record by topic and level id, whether packaged or downloaded, and the downloads of levels
// that are not on the device yet.
#pragma once
#include "content/Game.h"
#include "content/provider/AssetData.h"
#include "content/provider/AssetFilterType.h"
#include "content/provider/DownloadQueue.h"

#include <functional>
#include <set>
#include <typeindex>

namespace mibble::content {

class IAssetProvider {
public:
    using ProgressListener = std::function<void(float)>;

    virtual ~IAssetProvider() = default;

    // Null when T has no provider, or the level is neither packaged nor downloaded at the current content
    // version. `overrideModifier` is the topic's `Game` name for the word topics. The filter limits downloaded
    // records only; `useCompression` is for pictures from the cache.
    template <typename T>
    engine::Task<std::shared_ptr<T>> GetAsset(std::string assetKey, std::string overrideModifier = {}, AssetFilter filter = {},
                                              bool useCompression = false, Decoding decoding = Decoding::InFrame)
    {
        auto data = co_await GetAssetData(typeid(T), std::move(assetKey), std::move(overrideModifier), std::move(filter),
                                          useCompression, decoding);
        co_return std::dynamic_pointer_cast<T>(data);
    }
    // A true answer also enters the content key in the present-key set.
    template <typename T> bool CheckAssetForExist(const std::string& assetKey, const std::string& overrideModifier = {})
    {
        return CheckForExist(typeid(T), assetKey, overrideModifier);
    }

    virtual void AddToDownloadQueue(DownloadQueueItem queueItem) = 0;
    // The live set of content keys present on the device; it only grows.
    virtual const std::set<std::string>& GetLoadedAssetsMap() const = 0;
    // The first listener of a level of a topic hears its download (0..1) until it is removed; progress reaches 1
    // one frame after the last file, and the listener is then removed.
    virtual void SubscribeOnDownloadHandler(const std::string& assetKey, Game game, ProgressListener progressListener) = 0;
    virtual void RemoveDownloadHandlerFrom(const std::string& assetKey, Game game) = 0;
    // Lets go of pictures read from the cache, when the menu is left.
    virtual void ReleaseUsedSources() = 0;

    static std::string GetModifiedAssetKey(const std::string& assetKey, Game game) { return assetKey + GetAssetKeyModifier(game); }
    static std::string GetAssetKeyModifier(Game game) { return "_" + std::string(engine::json::EnumName(game)); }

protected:
    virtual engine::Task<std::shared_ptr<DefaultAssetData>> GetAssetData(std::type_index type, std::string assetKey,
                                                                         std::string overrideModifier, AssetFilter filter,
                                                                         bool useCompression, Decoding decoding) = 0;
    virtual bool CheckForExist(std::type_index type, const std::string& assetKey, const std::string& overrideModifier) = 0;
};

} // namespace mibble::content
