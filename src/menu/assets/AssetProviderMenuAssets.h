// The menu's view of level content, answered by the asset provider: each record kind's tile picture.
#pragma once
#include "menu/assets/IMenuAssets.h"

namespace mibble::content {
// Declared only: a reference member and the constructor need no full type, so users of this header
// don't pull in the provider's.
class IAssetProvider;
}

namespace mibble::menu {

// Adapts the provider to IMenuAssets, so the loaders depend on that interface alone.
class AssetProviderMenuAssets : public IMenuAssets {
public:
    explicit AssetProviderMenuAssets(content::IAssetProvider& provider) : _provider(provider) {}

    bool CheckAssetForExist(AssetType type, const std::string& assetKey, const std::string& overrideModifier) override;
    void AddToDownloadQueue(DownloadQueueItem item) override;
    engine::Task<engine::SpriteRef> GetTilePicture(AssetType type, std::string assetKey, std::string overrideModifier) override;
    void SubscribeOnDownloadHandler(const std::string& level, content::Game game, std::function<void(float)> listener) override;
    void RemoveDownloadHandlerFrom(const std::string& level, content::Game game) override;
    const std::set<std::string>& GetLoadedAssetsMap() override;

private:
    // Static, so a waiting task doesn't depend on this object's lifetime, only on the provider's.
    static engine::Task<engine::SpriteRef> Fetch(content::IAssetProvider* provider, AssetType type, std::string assetKey,
                                                 std::string overrideModifier);
    // Not owned; it must outlive this object and the tasks GetTilePicture returns.
    content::IAssetProvider& _provider;
};

} // namespace mibble::menu
