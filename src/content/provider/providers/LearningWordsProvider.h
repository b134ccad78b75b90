// The professions, house and fruits-and-vegetables topics: one provider, the topic named by the caller's modifier.
#pragma once
#include "content/provider/providers/DownloadableProvider.h"

namespace mibble::content {

class LearningWordsProvider final : public DownloadableProvider {
public:
    LearningWordsProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets);

    // The server folder of the first word topic that lists the level, or empty.
    std::string GetRemoteFolder(const std::string& assetKey) const;

protected:
    std::string KeyModifier(const std::string& overrideModifier) const override { return overrideModifier; }
    const ProviderAssetCollection* CollectionFor(const std::string& keyModifier) const override;
    std::string ServerFolder(const std::string& assetKey) const override { return GetRemoteFolder(assetKey); }
    std::shared_ptr<DefaultAssetData> LoadFromResources(const std::string& path) override;
    std::shared_ptr<DefaultAssetData> LoadFromLoadedFiles(const std::string& cacheName, const AssetFilter& filter,
                                                          bool useCompression) override;
};

} // namespace mibble::content
