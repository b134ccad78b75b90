/*
 * Builds figure records from a shape template and a spoken name, both packaged. The template comes
 * from the pack's shared shape data, looked up by level id, while the sound lies in the level's
 * own folder.
 */
#include "content/provider/providers/FigureProvider.h"

#include "content/provider/PackagedResources.h"

namespace mibble::content {

FigureProvider::FigureProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets)
    : BaseAssetProvider(data, std::move(gameType), std::move(assets), "Figures")
{
    // Filled before InitDefaultAssetMap, so a presence check made from there already sees the
    // listed shapes.
    if (!_assets.empty() && _assets.front().Assets)
        _levels = *_assets.front().Assets;
    InitDefaultAssetMap();
}

bool FigureProvider::CheckForLocalExist(const std::string& assetKey, const std::string& overrideModifier)
{
    // An unlisted level still counts if its sound exists, for example "Figures/circle/Pronounce"
    // for level circle.
    bool present = _levels.contains(assetKey) || _providerData.resources.HasSound(_folderPath + "/" + assetKey + "/Pronounce");
    return PackagedWhen(present, assetKey, overrideModifier);
}

std::shared_ptr<DefaultAssetData> FigureProvider::LoadFromResources(const std::string& path)
{
    auto& pack = _providerData.resources;
    auto record = std::make_shared<FigureAssetData>();
    record->Template = pack.Figure(LevelIdOf(path));
    record->Pronounce = pack.Sound(path + "Pronounce");
    return record;
}

} // namespace mibble::content
