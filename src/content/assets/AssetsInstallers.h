// Bindings of the packaged-asset services.
#pragma once
#include "content/assets/PersistentAssetContainersProvider.h"
#include "engine/render/Sprite.h"

namespace mibble::content::assets {

class IAssetCatalogue;

using SpritesAssetsContainersProvider = PersistentAssetContainersProvider<PictureReference, const engine::Sprite>;

// Project-wide: the service under IAssetsService and its own type, made on first use.
void InstallAssetsService(engine::Container& container, IAssetCatalogue& catalogue);
// A scene's picture containers, given back when the scene's container is disposed.
void InstallSpritesAssetsContainersProvider(engine::Container& sceneContainer);

} // namespace mibble::content::assets
