/*
 * Holds the steps that the record types have in common, while subclasses override the hooks that
 * look up, read and download their files. A load tries the pack first, then the download cache at
 * the current content version, and otherwise gives null. The hooks' defaults find nothing, so a
 * subclass overrides only what its type supports.
 */
#include "content/provider/BaseAssetProvider.h"

#include "content/loader/IRemoteAssetLoaderService.h"
#include "content/loader/LevelId.h"
#include "content/provider/PackagedResources.h"
#include "engine/tasks/Waits.h"

namespace mibble::content {

BaseAssetProvider::BaseAssetProvider(BaseProviderData& data, std::string gameType, std::vector<ProviderAssetCollection> assets,
                                     std::string folderPath)
    : _folderPath(std::move(folderPath)), _gameType(std::move(gameType)), _providerData(data), _assets(std::move(assets))
{
}

void BaseAssetProvider::InitDefaultAssetMap()
{
    for (const auto& collection : _assets) {
        if (!collection.Assets)
            continue;
        std::string modifier(engine::json::EnumName(collection.Game));
        // The result is dropped on purpose: the check is made for its side effect, as a local
        // check that goes through PackagedWhen registers the level in the shared key set.
        for (const auto& level : *collection.Assets)
            if (IsUsableLevelId(level))
                CheckForExist(level, modifier);
    }
}

std::string BaseAssetProvider::GetModifiedKey(const std::string& assetKey, const std::string& overrideModifier) const
{
    // With game type "AnimalMiniGame", level "cat" gives "cat_AnimalMiniGame"; a modifier that is
    // not empty replaces the game type.
    return assetKey + "_" + (overrideModifier.empty() ? _gameType : overrideModifier);
}

void BaseAssetProvider::AddToAssets(const std::string& asset, const std::string& overrideModifier)
{
    _providerData.currentAssets.insert(GetModifiedKey(asset, overrideModifier));
}

bool BaseAssetProvider::PackagedWhen(bool present, const std::string& assetKey, const std::string& overrideModifier)
{
    if (present)
        AddToAssets(assetKey, overrideModifier);
    return present;
}

std::string BaseAssetProvider::LevelIdOf(const std::string& path) const
{
    // Cuts off the folder, its slash and the last slash. For folder "Animals" and path
    // "Animals/cat/" it takes 12 - 7 - 2 = 3 characters from position 8, "cat". A path without the
    // closing slash would lose its last letter.
    return path.substr(_folderPath.size() + 1, path.size() - _folderPath.size() - 2);
}

bool BaseAssetProvider::CheckForExist(const std::string& assetKey, const std::string& overrideModifier)
{
    return CheckForLocalExist(assetKey, overrideModifier) ||
           _providerData.remoteLoader.CheckAssetInDownloadedFiles(GetModifiedKey(assetKey, overrideModifier),
                                                                  _providerData.actualAssetVersion);
}

bool BaseAssetProvider::CheckForLocalExist(const std::string&, const std::string&) { return false; }

engine::Task<bool> BaseAssetProvider::DownloadAssetsFor(std::string, std::string) { co_return false; }

std::shared_ptr<DefaultAssetData> BaseAssetProvider::LoadFromResources(const std::string&) { return nullptr; }

std::shared_ptr<DefaultAssetData> BaseAssetProvider::LoadFromLoadedFiles(const std::string&, const AssetFilter&, bool)
{
    return nullptr;
}

engine::Task<std::shared_ptr<DefaultAssetData>> BaseAssetProvider::LoadAssets(std::string assetKey, std::string overrideModifier,
                                                                              AssetFilter filter, bool useCompression,
                                                                              Decoding decoding)
{
    if (!IsUsableLevelId(assetKey))
        co_return nullptr;
    // A packaged record is built whole: the filter and useCompression apply to downloaded ones
    // only.
    if (CheckForLocalExist(assetKey, overrideModifier)) {
        std::string folder = _folderPath + "/" + assetKey + "/";
        if (decoding == Decoding::InFrame)
            co_return LoadFromResources(folder);
        auto& pack = _providerData.resources;
        auto decoded = co_await pack.DecodeAhead(folder);
        // LoadFromResources is given only the folder, so the decoded parts reach it through the
        // pack by way of this object, which must stay in scope until the record is built.
        PackagedResources::Reading reading(pack, decoded);
        co_return LoadFromResources(folder);
    }
    auto contentKey = GetModifiedKey(assetKey, overrideModifier);
    if (!_providerData.remoteLoader.CheckAssetInDownloadedFiles(contentKey, _providerData.actualAssetVersion))
        co_return nullptr;
    auto& loader = _providerData.remoteLoader;
    // Waits only after the version check, so a level that was not downloaded gives null without a
    // delay.
    co_await engine::WaitUntil([&loader] { return loader.IsReady(); });
    co_return LoadFromLoadedFiles(_providerData.CacheName(assetKey, contentKey), filter, useCompression);
}

} // namespace mibble::content
