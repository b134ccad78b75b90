// Loads each packaged asset once, shares it through a counted container, retries failed loads with a growing wait,
// and lets the asset go when the last user gave it back and nothing made from it is alive.
#pragma once
#include "content/assets/IAssetCatalogue.h"
#include "content/assets/IAssetsService.h"
#include "engine/tasks/CompletionSource.h"

#include <map>
#include <string>

namespace mibble::content::assets {

class AssetsService : public IAssetsService {
public:
    // Seconds; failures in a row wait 2, 4, 8 ... up to this.
    static constexpr double MaxRetryDelay = 60;

    AssetsService(engine::Container& diContainer, IAssetCatalogue& catalogue);

    // A container the service does not hold (or no longer holds) logs an error and changes nothing.
    void ReleaseContainer(const AssetContainerBase& container) override;
    // References handed out and not given back; 0 for a reference not loaded.
    int ReferenceCount(const AssetReference& reference) const;

protected:
    engine::Task<std::shared_ptr<AssetContainerBase>> Acquire(AssetReference reference, Maker make) override;

private:
    using Completion = std::shared_ptr<engine::CompletionSource<>>;
    // Runs in the service's own scope, so a caller that goes away does not strand the others waiting.
    engine::Task<> PreloadContainer(AssetReference reference, Maker make, Completion completion);

    engine::Container& _diContainer;
    IAssetCatalogue& _catalogue;
    std::map<std::string, Completion> _assetsLoadsMap;
    std::map<std::string, std::shared_ptr<AssetContainerBase>> _assetsContainersCache;
    std::map<std::string, int> _containersRefsCount;
    int _exceptionsCount = 0;
    engine::TaskScope _loads;
};

} // namespace mibble::content::assets
