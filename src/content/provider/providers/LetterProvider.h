// The letter topic: packaged only, never downloaded.
#pragma once
#include "content/provider/BaseAssetProvider.h"

namespace mibble::content {

// Derives straight from BaseAssetProvider rather than DownloadableProvider, so it has no file list
// or server folder; it supplies just the presence test and the packaged read.
class LetterProvider final : public BaseAssetProvider {
public:
    LetterProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets);

    bool CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier) override;

protected:
    std::shared_ptr<DefaultAssetData> LoadFromResources(const std::string& path) override;
};

} // namespace mibble::content
