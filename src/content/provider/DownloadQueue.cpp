/*
 * One loop task takes items from the front of the list, downloads each through the provider of its
 * record type, and ends when the list is empty. Adding an item starts the loop again if none is
 * running.
 */
#include "content/provider/DownloadQueue.h"

#include "content/provider/BaseAssetProvider.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::content {

using engine::Log;

namespace {
constexpr double kGapSeconds = 0.2;
}

void DownloadQueueManager::AddToDownloadQueue(DownloadQueueItem queueItem)
{
    // The running item has already left the list, so it does not count as a duplicate.
    if (std::find(_downloadOrder.begin(), _downloadOrder.end(), queueItem) == _downloadOrder.end())
        _downloadOrder.push_back(std::move(queueItem));
    if (!_downloadStatus)
        _tasks.Start(Run());
}

engine::Task<> DownloadQueueManager::Run()
{
    if (_disposed)
        co_return;
    // Stays true across the waits below, so items added meanwhile join this loop and downloads
    // never overlap.
    _downloadStatus = true;
    while (true) {
        if (_downloadOrder.empty()) {
            _downloadStatus = false;
            co_return;
        }
        // Leaves _downloadStatus true, so later additions start no new loop.
        if (_disposed)
            co_return;
        auto item = _downloadOrder.front();
        _downloadOrder.pop_front();
        Log::Info("Try download assets for {}", item.AssetKey);
        bool loaded = co_await Download(item);
        if (_disposed)
            co_return;
        co_await engine::NextFrame();
        if (loaded)
            Log::Info("Finish with {}", item.AssetKey);
        else
            Log::Warning("Failed to load {}", item.AssetKey);
        co_await engine::Delay(kGapSeconds);
    }
}

engine::Task<bool> DownloadQueueManager::Download(DownloadQueueItem item)
{
    auto provider = _providers.find(item.AssetType);
    if (provider == _providers.end())
        co_return false;
    // A download that ends in an error (a full disk, say) fails its level, and the queue goes on.
    try {
        // Awaited inside the try block, so that an error thrown during the download is caught here
        // and does not end the loop.
        co_return co_await provider->second->DownloadAssetsFor(item.AssetKey, item.OverrideModifier);
    } catch (const std::exception& error) {
        Log::Error("Download of {} ended: {}", item.AssetKey, error.what());
    }
    co_return false;
}

} // namespace mibble::content
