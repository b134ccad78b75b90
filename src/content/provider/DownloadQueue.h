// Levels whose content is not on the device download one at a time, in the order they were asked for.
#pragma once
#include "engine/tasks/Task.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace mibble::content {

class BaseAssetProvider;

struct DownloadQueueItem {
    std::type_index AssetType;
    std::string AssetKey;
    // The topic's `Game` name for the word topics, else empty.
    std::string OverrideModifier;
    bool operator==(const DownloadQueueItem&) const = default;
};

using ProviderMap = std::map<std::type_index, std::unique_ptr<BaseAssetProvider>>;

class DownloadQueueManager {
public:
    explicit DownloadQueueManager(const ProviderMap& providers) : _providers(providers) {}
    DownloadQueueManager(const DownloadQueueManager&) = delete;
    DownloadQueueManager& operator=(const DownloadQueueManager&) = delete;

    // An item equal to one still waiting is not queued twice; a running one may be queued again.
    void AddToDownloadQueue(DownloadQueueItem queueItem);
    // The running download finishes; nothing after it starts.
    void Dispose() { _disposed = true; }

private:
    engine::Task<> Run();
    engine::Task<bool> Download(DownloadQueueItem item);

    std::deque<DownloadQueueItem> _downloadOrder;
    const ProviderMap& _providers;
    bool _downloadStatus = false;
    bool _disposed = false;
    engine::TaskScope _tasks;
};

} // namespace mibble::content
