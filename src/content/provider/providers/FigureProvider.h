// The figure topic: packaged only, never downloaded.
#pragma once
#include "content/provider/BaseAssetProvider.h"

namespace mibble::content {

class FigureProvider final : public BaseAssetProvider {
public:
    FigureProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets);

    bool CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier) override;

protected:
    std::shared_ptr<DefaultAssetData> LoadFromResources(const std::string& path) override;

private:
    // The shapes the level list names, which count as packaged without looking.
    std::set<std::string> _levels;
};

} // namespace mibble::content
