// Shared, counted access to packaged assets: each reference is loaded once however many users ask for it, and
// every GetContainer is balanced by one ReleaseContainer.
#pragma once
#include "content/assets/AssetContainer.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

namespace mibble::content::assets {

class IAssetsService {
public:
    virtual ~IAssetsService() = default;

    // The shared container of the reference, loading it when needed; takes one reference. Null when the
    // reference was loaded earlier as another type.
    template <typename TRef, typename TObject>
    engine::Task<std::shared_ptr<AssetContainer<TRef, TObject>>> GetContainer(TRef reference)
    {
        Maker make = [reference](engine::Container& di, const std::any& asset) -> std::shared_ptr<AssetContainerBase> {
            return std::make_shared<AssetContainer<TRef, TObject>>(di, reference, asset);
        };
        std::shared_ptr<AssetContainerBase> base = co_await Acquire(reference, std::move(make));
        co_return std::dynamic_pointer_cast<AssetContainer<TRef, TObject>>(base);
    }
    // Gives one reference back.
    virtual void ReleaseContainer(const AssetContainerBase& container) = 0;

protected:
    using Maker = std::function<std::shared_ptr<AssetContainerBase>(engine::Container&, const std::any&)>;
    virtual engine::Task<std::shared_ptr<AssetContainerBase>> Acquire(AssetReference reference, Maker make) = 0;
};

} // namespace mibble::content::assets
