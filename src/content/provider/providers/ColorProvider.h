// The color topic: packaged or downloaded, keyed by its own topic name whatever the caller passes.
#pragma once
#include "content/provider/providers/DownloadableProvider.h"

namespace mibble::content {

class ColorProvider final : public DownloadableProvider {
public:
    ColorProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets);

protected:
    std::string ServerFolder(const std::string& assetKey) const override;
    std::shared_ptr<DefaultAssetData> LoadFromResources(const std::string& path) override;
    std::shared_ptr<DefaultAssetData> LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                          bool useCompression) override;
};

} // namespace mibble::content
