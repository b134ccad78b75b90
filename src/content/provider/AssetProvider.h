// The project's asset provider: reads the topic lists once remote configuration is ready, builds one provider per
// record type, and runs the download queue.
#pragma once
#include "content/provider/BaseProviderData.h"
#include "content/provider/DownloadProgressHandler.h"
#include "content/provider/DownloadQueue.h"
#include "content/provider/IAssetProvider.h"
#include "engine/di/Container.h"
#include "engine/tasks/CompletionSource.h"

#include <optional>

namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::content {

// _providerData, the providers and the queue hold references to members of this object, so it must
// stay at one address for its whole life.
class AssetProvider final : public IAssetProvider, public engine::Disposable {
public:
    static constexpr const char* RemoteAssetsVersion = "assetsVersionKey";
    static constexpr const char* MiniGameLevelDataSet = "miniGameLevelDataSet";
    static constexpr const char* BuildDefaultAssetsData = "buildDefaultAssetsData";

    AssetProvider(IRemoteAssetLoaderService& loaderService, const services::configs::DefaultAssetsConfig& defaultAssetsConfig,
                  services::remote_config::IRemoteConfigService& remoteConfigService, PackagedResources& resources);
    ~AssetProvider() override;

    // May be called before start-up has finished; the request is then held until the queue exists.
    void AddToDownloadQueue(DownloadQueueItem queueItem) override;
    // The live set, which grows as providers register levels. Its entries are level keys with the
    // topic attached, not bare level ids.
    const std::set<std::string>& GetLoadedAssetsMap() const override { return _currentAssets; }
    void SubscribeOnDownloadHandler(const std::string& assetKey, Game game, ProgressListener progressListener) override;
    void RemoveDownloadHandlerFrom(const std::string& assetKey, Game game) override;
    void ReleaseUsedSources() override;
    void Dispose() override;

    // Ends when the providers and the queue exist.
    engine::Task<> Ready() const { co_await _ready; }

protected:
    engine::Task<std::shared_ptr<DefaultAssetData>> GetAssetData(std::type_index type, std::string assetKey,
                                                                 std::string overrideModifier, AssetFilter filter,
                                                                 bool useCompression, Decoding decoding) override;
    // Answers at once, so a false before Ready() has ended does not mean that the level is absent.
    bool CheckForExist(std::type_index type, const std::string& assetKey, const std::string& overrideModifier) override;

private:
    engine::Task<> Initialize();
    void ReadTopicLists();
    void BuildProviders();
    engine::Task<> QueueWhenReady(DownloadQueueItem queueItem);

    IRemoteAssetLoaderService& _remoteLoader;
    services::remote_config::IRemoteConfigService& _remoteConfigService;
    DownloadProgressHandler _progressHandler;
    // Null until the providers are built, which is how AddToDownloadQueue knows that it has to
    // wait.
    std::unique_ptr<DownloadQueueManager> _downloadQueue;
    const services::configs::DefaultAssetsConfig& _defaultAssetsConfig;
    PackagedResources& _resources;
    // Filled by the providers through the reference in _providerData, not by this class.
    std::set<std::string> _currentAssets;
    // Keyed by the type of the record, not by topic, so several topics can share one provider. The
    // queue keeps a reference to this map.
    ProviderMap _providers;
    std::vector<MiniGameLevelData> _minigameDataSet;
    std::vector<BuildInResourcesData> _buildInResources;
    // Optional because the content version it is constructed with is known only after remote
    // configuration is ready. It is filled once, and the providers keep a reference to it.
    std::optional<BaseProviderData> _providerData;
    // Completed once, by Initialize; loads, early download requests and Ready() all wait on it.
    engine::CompletionSource<> _ready;
    // Last, so that its tasks die before what they use.
    engine::TaskScope _tasks;
};

} // namespace mibble::content
