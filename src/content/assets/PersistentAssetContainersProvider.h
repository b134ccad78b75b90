// Holds one container per reference for the life of a scene, however many users ask, and gives them all back at
// once when the scene's container is disposed.
#pragma once
#include "content/assets/IAssetsService.h"
#include "engine/di/Container.h"
#include "engine/tasks/CompletionSource.h"

#include <map>
#include <memory>
#include <string>

namespace mibble::content::assets {

// A key is absent, loading (only in _loadingTCSMap) or held (in both maps, because the completion
// stays after a success). A later request therefore goes through the completion even when the
// container is already here, and takes no second reference from the service.
template <typename TRef, typename TObject> class PersistentAssetContainersProvider : public engine::Disposable {
public:
    using ContainerType = AssetContainer<TRef, TObject>;

    explicit PersistentAssetContainersProvider(IAssetsService& assetsService) : _assetsService(assetsService) {}

    engine::Task<std::shared_ptr<ContainerType>> GetContainer(TRef reference)
    {
        const std::string key = reference.Text();
        if (auto loading = _loadingTCSMap.find(key); loading != _loadingTCSMap.end()) {
            // This copy keeps the completion alive: a failed load or ReleaseContainers may erase
            // the map entry while this caller waits.
            Completion completion = loading->second;
            co_await *completion;
            // Looked up only after the wait, when the load has ended. A load that gave null, or a
            // release in the meantime, leaves no entry and the caller gets null.
            auto found = _containersMap.find(key);
            co_return found == _containersMap.end() ? nullptr : found->second;
        }
        auto completion = std::make_shared<engine::CompletionSource<>>();
        _loadingTCSMap[key] = completion;
        std::shared_ptr<ContainerType> container;
        std::exception_ptr error;
        try {
            container = co_await _assetsService.template GetContainer<TRef, TObject>(reference);
        } catch (...) {
            error = std::current_exception();
        }
        // The maps may have changed during the load. A missing entry means ReleaseContainers ran;
        // an entry with another completion means the key was asked for again after that, and this
        // older load must not erase or replace the newer one.
        auto still = _loadingTCSMap.find(key);
        bool released = still == _loadingTCSMap.end() || still->second != completion;
        if (error || !container || released) {
            // A failed reference may be asked for again; one that arrives after ReleaseContainers goes straight back.
            if (!released)
                _loadingTCSMap.erase(key);
            if (container)
                _assetsService.ReleaseContainer(*container);
            if (error) {
                completion->SetError(error);
                std::rethrow_exception(error);
            }
            completion->SetResult();
            co_return nullptr;
        }
        // Stored before SetResult, since a waiter that resumes looks for the container in this
        // map.
        _containersMap[key] = container;
        completion->SetResult();
        co_return container;
    }

    void ReleaseContainers()
    {
        // Moved out first, so no request can find a container that is being given back. Loads
        // still running lose their map entry here but own their completion, so they still end it
        // for their waiters.
        auto held = std::move(_containersMap);
        _containersMap.clear();
        _loadingTCSMap.clear();
        for (auto& [key, container] : held)
            _assetsService.ReleaseContainer(*container);
    }

    void Dispose() override { ReleaseContainers(); }

private:
    using Completion = std::shared_ptr<engine::CompletionSource<>>;

    IAssetsService& _assetsService;
    std::map<std::string, std::shared_ptr<ContainerType>> _containersMap;
    std::map<std::string, Completion> _loadingTCSMap;
};

} // namespace mibble::content::assets
