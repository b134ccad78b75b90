/*
 * Binds the asset service and a scene's picture containers to factories that run when the
 * container makes the object.
 */
#include "content/assets/AssetsInstallers.h"

#include "content/assets/AssetsService.h"

namespace mibble::content::assets {

void InstallAssetsService(engine::Container& container, IAssetCatalogue& catalogue)
{
    // The catalogue is captured by reference, so it must outlive the container's use of it.
    container.BindSingle<AssetsService, IAssetsService>(
        [&catalogue](engine::Container& c) { return new AssetsService(c, catalogue); });
}

void InstallSpritesAssetsContainersProvider(engine::Container& sceneContainer)
{
    // The service is resolved from the container passed in, so IAssetsService must be bound by the
    // time this runs.
    sceneContainer.BindSingle<SpritesAssetsContainersProvider>([](engine::Container& c) {
        return new SpritesAssetsContainersProvider(c.Resolve<IAssetsService>({}, "SpritesAssetsContainersProvider"));
    });
}

} // namespace mibble::content::assets
