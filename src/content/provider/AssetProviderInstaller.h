// Binds the asset provider, the content loader and the packaged resources into the project container.
#pragma once
#include "content/loader/LoaderDevices.h"

namespace mibble::engine {
class Container;
}

namespace mibble::content {

struct AssetSources {
    LoaderDevices devices;
    // The content pack's folder.
    std::filesystem::path pack;
};

// Needs `IRemoteConfigService` and `DefaultAssetsConfig` bound. The provider is made when the container
// initialises, and stops its queue when the container is disposed.
void InstallAssetProvider(engine::Container& container, AssetSources sources);

} // namespace mibble::content
