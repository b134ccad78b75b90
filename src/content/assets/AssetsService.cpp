/*
 * Shares one container per key among everyone who acquires it. The first Acquire starts
 * PreloadContainer, and later ones wait on the same completion or take the container from the
 * cache. Each successful Acquire adds one to the key's count and ReleaseContainer takes one off,
 * dropping the asset once neither counts nor live scene objects remain.
 */
#include "content/assets/AssetsService.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibble::content::assets {

AssetsService::AssetsService(engine::Container& diContainer, IAssetCatalogue& catalogue)
    : _diContainer(diContainer), _catalogue(catalogue)
{
}

engine::Task<std::shared_ptr<AssetContainerBase>> AssetsService::Acquire(AssetReference reference, Maker make)
{
    const std::string key = reference.Text();
    if (auto loading = _assetsLoadsMap.find(key); loading != _assetsLoadsMap.end()) {
        // Holds its own share of the completion, as PreloadContainer erases the map entry before
        // signalling.
        Completion completion = loading->second;
        co_await *completion;
    } else if (!_assetsContainersCache.contains(key)) {
        auto completion = std::make_shared<engine::CompletionSource<>>();
        // Registered before the load starts: a load that finished inside Start would otherwise
        // erase nothing and leave a stale entry behind.
        _assetsLoadsMap[key] = completion;
        _loads.Start(PreloadContainer(reference, std::move(make), completion));
        co_await *completion;
    }
    // Looked up again after the wait, since another waiter may have resumed first, then acquired
    // and released the container.
    auto found = _assetsContainersCache.find(key);
    if (found == _assetsContainersCache.end())
        throw std::runtime_error("the asset at " + key + " was let go while it loaded");
    ++_containersRefsCount[key];
    co_return found->second;
}

engine::Task<> AssetsService::PreloadContainer(AssetReference reference, Maker make, Completion completion)
{
    std::any asset;
    for (;;) {
        // co_await is not allowed inside a catch handler, so this flag carries the outcome out to
        // the delay below.
        bool loaded = false;
        try {
            asset = co_await _catalogue.Load(reference);
            loaded = true;
        } catch (const std::exception& error) {
            engine::Log::Error("{}", error.what());
        }
        if (loaded)
            break;
        // The count is a member shared by all loads. From 0, failures in a row wait 2, 4, 8 and so
        // on up to MaxRetryDelay, and any load that succeeds resets it.
        ++_exceptionsCount;
        co_await engine::Delay(std::min(std::pow(2.0, _exceptionsCount), MaxRetryDelay));
    }
    _exceptionsCount = 0;
    const std::string key = reference.Text();
    // Erased on failure too, so the next Acquire starts a fresh load instead of waiting on a
    // finished one.
    _assetsLoadsMap.erase(key);
    std::shared_ptr<AssetContainerBase> container;
    try {
        container = make(_diContainer, asset);
    } catch (...) {
        // An asset of another type will not become right by retrying.
        _catalogue.Release(reference);
        completion->SetError(std::current_exception());
        co_return;
    }
    // Has to be in the cache before SetResult, because the woken waiters look there; each then
    // raises the count from 0.
    _assetsContainersCache[key] = std::move(container);
    _containersRefsCount[key] = 0;
    completion->SetResult();
}

void AssetsService::ReleaseContainer(const AssetContainerBase& container)
{
    const AssetReference& reference = container.BaseReference();
    auto found = _assetsContainersCache.find(reference.Text());
    // Comparing pointers turns away an old container whose key has since been loaded anew.
    if (found == _assetsContainersCache.end() || found->second.get() != &container) {
        engine::Log::Error("Cannot find container with provided ref {}", reference.Text());
        return;
    }
    // One release too many must not leave the count below 0, where the asset would never be let go.
    int& count = _containersRefsCount[reference.Text()];
    count = std::max(0, count - 1);
    // Live scene objects keep the container cached even at count 0; a further release after they
    // are gone drops it.
    if (count > 0 || container.RefsCount() > 0)
        return;
    // A copy, because the reference lives inside the container that the erase may destroy.
    AssetReference released = reference;
    _containersRefsCount.erase(released.Text());
    _assetsContainersCache.erase(found);
    _catalogue.Release(released);
}

int AssetsService::ReferenceCount(const AssetReference& reference) const
{
    auto found = _containersRefsCount.find(reference.Text());
    return found == _containersRefsCount.end() ? 0 : found->second;
}

} // namespace mibble::content::assets
