// What the menu asks of level content: presence, the tile picture a level's record carries, the download queue and
// its progress. The composition answers it from the asset provider.
#pragma once
#include "content/Game.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <set>
#include <string>

namespace mibble::menu {

// The record kinds a tile's content comes in.
enum class AssetType { Animal, LearningWords, Color, Figure, Letter, Number };

struct DownloadQueueItem {
    AssetType type;
    std::string AssetKey;
    // The topic's name for the word topics, else empty.
    std::string OverrideModifier;
};

class IMenuAssets {
public:
    virtual ~IMenuAssets() = default;
    // Present when packaged or downloaded at the current content version; a yes records the content key.
    virtual bool CheckAssetForExist(AssetType type, const std::string& assetKey, const std::string& overrideModifier) = 0;
    virtual void AddToDownloadQueue(DownloadQueueItem item) = 0;
    // The picture a present level's record shows on its tile (the record's menu picture); none when absent.
    virtual engine::Task<engine::SpriteRef> GetTilePicture(AssetType type, std::string assetKey,
                                                           std::string overrideModifier) = 0;
    // Progress 0..1 of the download of a topic's level; only the first listener of a level of a topic is held.
    virtual void SubscribeOnDownloadHandler(const std::string& level, content::Game game, std::function<void(float)> listener) = 0;
    virtual void RemoveDownloadHandlerFrom(const std::string& level, content::Game game) = 0;
    // The content keys (level, "_", topic name) known to be present; the live set.
    virtual const std::set<std::string>& GetLoadedAssetsMap() = 0;
};

} // namespace mibble::menu
