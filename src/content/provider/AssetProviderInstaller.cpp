/*
 * Registers factories for the packaged resources, the content loader and the asset provider. The
 * provider's factory resolves the other two from the container, together with the configuration
 * services that must be bound elsewhere.
 */
#include "content/provider/AssetProviderInstaller.h"

#include "content/loader/RemoteAssetLoader.h"
#include "content/provider/AssetProvider.h"
#include "content/provider/PackagedResources.h"
#include "services/configs/DefaultAssetsConfig.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::content {

void InstallAssetProvider(engine::Container& container, AssetSources sources)
{
    // The factory keeps its own copy of the sources, because it runs after this function has
    // returned.
    container.BindSingle<PackagedResources>([sources](engine::Container&) {
        const auto& d = sources.devices;
        return new PackagedResources(d.files, d.codec, d.audio, d.display, sources.pack);
    });
    // Bound under its interface as well, since that is the type the asset provider's factory
    // resolves.
    container.BindSingle<RemoteAssetLoader, IRemoteAssetLoaderService>([sources](engine::Container& c) {
        return new RemoteAssetLoader(c.Resolve<services::remote_config::IRemoteConfigService>({}, "RemoteAssetLoader"),
                                     sources.devices);
    });
    container.BindSingle<AssetProvider, IAssetProvider>([](engine::Container& c) {
        return new AssetProvider(c.Resolve<IRemoteAssetLoaderService>({}, "AssetProvider"),
                                 c.Resolve<services::configs::DefaultAssetsConfig>({}, "AssetProvider"),
                                 c.Resolve<services::remote_config::IRemoteConfigService>({}, "AssetProvider"),
                                 c.Resolve<PackagedResources>({}, "AssetProvider"));
    });
}

} // namespace mibble::content
