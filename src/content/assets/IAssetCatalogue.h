// The packaged-asset catalogue: loads the asset behind a reference and lets it go again. A loaded asset is a
// shared object of the asset's own type (a picture, a video clip, a node template) held in a std::any.
#pragma once
#include "content/assets/AssetReference.h"
#include "engine/tasks/Task.h"

#include <any>

namespace mibble::content::assets {

class IAssetCatalogue {
public:
    virtual ~IAssetCatalogue() = default;
    // Throws when the reference names nothing or the asset does not load.
    virtual engine::Task<std::any> Load(AssetReference reference) = 0;
    virtual void Release(const AssetReference& reference) = 0;
};

} // namespace mibble::content::assets
