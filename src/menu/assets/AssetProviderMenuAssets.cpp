/*
 * Answers the menu's content requests by turning an AssetType into the matching record class of
 * the asset provider. The provider's calls take that class as a template argument or as a
 * type_index, so whatever depends on the kind goes through a switch or through Record. Progress
 * listeners and the set of loaded keys are passed straight on. Tile pictures come from the
 * coroutine Fetch, which awaits a record and takes one sprite out of it.
 */
#include "menu/assets/AssetProviderMenuAssets.h"

#include "content/provider/IAssetProvider.h"

namespace mibble::menu {
namespace {

using namespace content;

// The download queue names a record class by its run-time type. Number leaves the switch and is
// returned after it, so every path yields a value; a new kind needs its own case, or it would be
// queued as NumberAssetData.
std::type_index Record(AssetType type)
{
    switch (type) {
    case AssetType::Animal: return typeid(AnimalAssetData);
    case AssetType::LearningWords: return typeid(LearningWordsAssetData);
    case AssetType::Color: return typeid(ColorAssetData);
    case AssetType::Figure: return typeid(FigureAssetData);
    case AssetType::Letter: return typeid(LetterAssetData);
    case AssetType::Number: break;
    }
    return typeid(NumberAssetData);
}

// The menu takes only the pictures of a downloaded record; a number's tile reads its whole record. Records are decoded
// ahead: tiles ask for them as they scroll in.
const AssetFilter kPictures = std::set<AssetFilterType>{AssetFilterType::Sprite};

} // namespace

// The class is a template argument, fixed at compile time, so the type_index from Record can't
// select it here. Keep the two mappings the same: ContentLoader checks a record through this
// method and queues a missing one through Record.
bool AssetProviderMenuAssets::CheckAssetForExist(AssetType type, const std::string& assetKey, const std::string& overrideModifier)
{
    switch (type) {
    case AssetType::Animal: return _provider.CheckAssetForExist<AnimalAssetData>(assetKey, overrideModifier);
    case AssetType::LearningWords: return _provider.CheckAssetForExist<LearningWordsAssetData>(assetKey, overrideModifier);
    case AssetType::Color: return _provider.CheckAssetForExist<ColorAssetData>(assetKey, overrideModifier);
    case AssetType::Figure: return _provider.CheckAssetForExist<FigureAssetData>(assetKey, overrideModifier);
    case AssetType::Letter: return _provider.CheckAssetForExist<LetterAssetData>(assetKey, overrideModifier);
    case AssetType::Number: break;
    }
    return _provider.CheckAssetForExist<NumberAssetData>(assetKey, overrideModifier);
}

void AssetProviderMenuAssets::AddToDownloadQueue(DownloadQueueItem item)
{
    // The item is this call's own copy, so its strings can be moved on.
    _provider.AddToDownloadQueue({Record(item.type), std::move(item.AssetKey), std::move(item.OverrideModifier)});
}

engine::Task<engine::SpriteRef> AssetProviderMenuAssets::GetTilePicture(AssetType type, std::string assetKey,
                                                                        std::string overrideModifier)
{
    // This is no coroutine itself: it hands Fetch the provider's address, so the task keeps no
    // pointer to this object.
    return Fetch(&_provider, type, std::move(assetKey), std::move(overrideModifier));
}

// The strings are taken by value and so live in the coroutine frame across the waits. The provider
// is only pointed to and must outlive the task.
engine::Task<engine::SpriteRef> AssetProviderMenuAssets::Fetch(IAssetProvider* provider, AssetType type, std::string assetKey,
                                                               std::string overrideModifier)
{
    switch (type) {
    case AssetType::Animal:
        // An empty record leaves the switch and ends in the null picture below; the other kinds do
        // the same.
        if (auto record = co_await provider->GetAsset<AnimalAssetData>(assetKey, overrideModifier, kPictures, true, Decoding::Ahead))
            co_return record->AnimalSprite;
        break;
    case AssetType::LearningWords:
        if (auto record = co_await provider->GetAsset<LearningWordsAssetData>(assetKey, overrideModifier, kPictures, true, Decoding::Ahead))
            co_return record->Sprite;
        break;
    case AssetType::Color:
        if (auto record = co_await provider->GetAsset<ColorAssetData>(assetKey, overrideModifier, kPictures, true, Decoding::Ahead))
            co_return record->FirstSprite;
        break;
    case AssetType::Letter:
        if (auto record = co_await provider->GetAsset<LetterAssetData>(assetKey, overrideModifier, kPictures, true, Decoding::Ahead))
            co_return record->MenuSprite;
        break;
    case AssetType::Number:
        if (auto record = co_await provider->GetAsset<NumberAssetData>(assetKey, overrideModifier, {}, true, Decoding::Ahead))
            co_return record->MainMenuIcon;
        break;
    // Figure tiles take their picture from the menu configuration, so no record is requested.
    case AssetType::Figure: break;
    }
    co_return nullptr;
}

void AssetProviderMenuAssets::SubscribeOnDownloadHandler(const std::string& level, Game game, std::function<void(float)> listener)
{
    _provider.SubscribeOnDownloadHandler(level, game, std::move(listener));
}

void AssetProviderMenuAssets::RemoveDownloadHandlerFrom(const std::string& level, Game game)
{
    _provider.RemoveDownloadHandlerFrom(level, game);
}

// Hands on the provider's own set by reference, not a copy.
const std::set<std::string>& AssetProviderMenuAssets::GetLoadedAssetsMap() { return _provider.GetLoadedAssetsMap(); }

} // namespace mibble::menu
