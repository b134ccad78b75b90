/*
 * Start-up runs in one task begun by the constructor: it waits for remote configuration and the
 * loader, reads the topic lists, builds a provider per record type and the download queue, and
 * last completes _ready. Loads wait for _ready and then go to the provider registered under the
 * requested record type. Existence checks do not wait, so they answer false until the providers
 * are built. Download requests go to the queue, or wait in a task while there is none. The
 * providers share the present-key set and progress listeners owned here through _providerData.
 */
#include "content/provider/AssetProvider.h"

#include "content/loader/IRemoteAssetLoaderService.h"
#include "content/loader/LevelId.h"
#include "content/provider/providers/AnimalProvider.h"
#include "content/provider/providers/ColorProvider.h"
#include "content/provider/providers/FigureProvider.h"
#include "content/provider/providers/LearningWordsProvider.h"
#include "content/provider/providers/LetterProvider.h"
#include "content/provider/providers/NumberProvider.h"
#include "engine/core/Log.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::content {

using engine::Log;

AssetProvider::AssetProvider(IRemoteAssetLoaderService& loaderService,
                             const services::configs::DefaultAssetsConfig& defaultAssetsConfig,
                             services::remote_config::IRemoteConfigService& remoteConfigService, PackagedResources& resources)
    : _remoteLoader(loaderService)
    , _remoteConfigService(remoteConfigService)
    , _defaultAssetsConfig(defaultAssetsConfig)
    , _resources(resources)
{
    _tasks.Start(Initialize());
}

// The tasks are member coroutines that use this object's fields when they resume, so they are
// cancelled while those fields still exist.
AssetProvider::~AssetProvider() { _tasks.CancelAll(); }

engine::Task<> AssetProvider::Initialize()
{
    co_await _remoteConfigService.InitializationAwaiter();
    // Must come before BuildProviders, because the providers look up their levels while they are
    // constructed and that lookup can ask the loader for downloaded files.
    co_await _remoteLoader.InitializeLoaders();
    ReadTopicLists();
    BuildProviders();
    _downloadQueue = std::make_unique<DownloadQueueManager>(_providers);
    // Comes last because a resumed QueueWhenReady uses _downloadQueue without a null check.
    _ready.SetResult();
}

void AssetProvider::ReadTopicLists()
{
    // A list that does not parse leaves it, and the lists after it, empty.
    try {
        // The level list is read first, so bad text in the settings list still leaves the levels
        // usable, only without topic settings.
        _minigameDataSet = ParseLevelDataList(_remoteConfigService.GetValue(MiniGameLevelDataSet).StringValue());
        _buildInResources =
            ParseJsonList<BuildInResourcesData>(_remoteConfigService.GetValue(BuildDefaultAssetsData).StringValue());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void AssetProvider::BuildProviders()
{
    int version = static_cast<int>(_remoteConfigService.GetValue(RemoteAssetsVersion).LongValue());
    // Has to exist before any provider, since each one is given a reference to it. The two topic
    // lists are copied in, while the key set and the progress handler are shared by reference.
    _providerData.emplace(version, _remoteLoader, _defaultAssetsConfig, _currentAssets, _progressHandler, _minigameDataSet,
                          _buildInResources, _resources);
    auto collection = [this](Game game, bool updatable) {
        ProviderAssetCollection made{game, std::nullopt, false};
        for (const auto& topic : _minigameDataSet)
            if (topic.GameType == game) {
                // The set drops duplicates and the remote order: levels "cat", "ant", "cat" become
                // "ant", "cat". Only the first entry of a topic counts.
                made.Assets = std::set<std::string>(topic.Levels.begin(), topic.Levels.end());
                break;
            }
        if (!made.Assets)
            Log::Warning("dataSet for {} is null", engine::json::EnumName(game));
        const auto* settings = _providerData->Settings(game);
        // Needs both the caller's consent and the remote setting, so a topic passed with false,
        // such as NumberMiniGame, stays false whatever the configuration says. A topic without
        // settings is false too.
        made.Updatable = updatable && settings && settings->Updatable;
        return made;
    };
    auto name = [](Game game) { return std::string(engine::json::EnumName(game)); };
    auto& data = *_providerData;
    _providers[typeid(AnimalAssetData)] =
        std::make_unique<AnimalProvider>(data, name(Game::AnimalMiniGame), std::vector{collection(Game::AnimalMiniGame, true)});
    _providers[typeid(LetterAssetData)] =
        std::make_unique<LetterProvider>(data, name(Game::LetterMiniGame), std::vector{collection(Game::LetterMiniGame, false)});
    _providers[typeid(FigureAssetData)] =
        std::make_unique<FigureProvider>(data, name(Game::FigureMiniGame), std::vector{collection(Game::FigureMiniGame, false)});
    // Three topics share this provider, so it has no default topic name and callers must pass the
    // topic as the modifier. Without one the key for "sofa" would be just "sofa_", the same for
    // all three.
    _providers[typeid(LearningWordsAssetData)] = std::make_unique<LearningWordsProvider>(
        data, std::string(),
        std::vector{collection(Game::ProfessionsMiniGame, true), collection(Game::HouseMiniGame, true),
                    collection(Game::FruitsAndVegetablesMiniGame, true)});
    _providers[typeid(NumberAssetData)] =
        std::make_unique<NumberProvider>(data, name(Game::NumberMiniGame), std::vector{collection(Game::NumberMiniGame, false)});
    _providers[typeid(ColorAssetData)] =
        std::make_unique<ColorProvider>(data, name(Game::ColorMiniGame), std::vector{collection(Game::ColorMiniGame, true)});
}

engine::Task<std::shared_ptr<DefaultAssetData>> AssetProvider::GetAssetData(std::type_index type, std::string assetKey,
                                                                            std::string overrideModifier, AssetFilter filter,
                                                                            bool useCompression, Decoding decoding)
{
    co_await _ready;
    // A record type that has no provider gives null, not an error.
    auto provider = _providers.find(type);
    if (provider == _providers.end())
        co_return nullptr;
    co_return co_await provider->second->LoadAssets(std::move(assetKey), std::move(overrideModifier), std::move(filter),
                                                    useCompression, decoding);
}

bool AssetProvider::CheckForExist(std::type_index type, const std::string& assetKey, const std::string& overrideModifier)
{
    auto provider = _providers.find(type);
    if (provider == _providers.end() || !IsUsableLevelId(assetKey))
        return false;
    return provider->second->CheckForExist(assetKey, overrideModifier);
}

void AssetProvider::AddToDownloadQueue(DownloadQueueItem queueItem)
{
    // Refused here, before queueing, so an unusable id never reaches a provider's download code.
    // The caller gets no result, only the log line.
    if (!IsUsableLevelId(queueItem.AssetKey)) {
        Log::Warning("Level id \"{}\" cannot be downloaded", queueItem.AssetKey);
        return;
    }
    if (_downloadQueue)
        _downloadQueue->AddToDownloadQueue(std::move(queueItem));
    else
        _tasks.Start(QueueWhenReady(std::move(queueItem)));
}

engine::Task<> AssetProvider::QueueWhenReady(DownloadQueueItem queueItem)
{
    co_await _ready;
    _downloadQueue->AddToDownloadQueue(std::move(queueItem));
}

void AssetProvider::SubscribeOnDownloadHandler(const std::string& assetKey, Game game, ProgressListener progressListener)
{
    // Keyed by level and topic together, so the same level id in two topics has separate
    // listeners. Removal must be given the same pair to find the entry.
    _progressHandler.Add(GetModifiedAssetKey(assetKey, game), std::move(progressListener));
}

void AssetProvider::RemoveDownloadHandlerFrom(const std::string& assetKey, Game game)
{
    _progressHandler.Remove(GetModifiedAssetKey(assetKey, game));
}

void AssetProvider::ReleaseUsedSources() { _remoteLoader.ReleaseUsedSources(); }

void AssetProvider::Dispose()
{
    if (_downloadQueue)
        _downloadQueue->Dispose();
}

} // namespace mibble::content
