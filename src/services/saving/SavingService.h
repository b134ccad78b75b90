// Keeps every save package in memory and writes them all, as JSON with type tags, into the persistent text map
// "savedKeys" when the app loses focus and on an orderly quit, then flushes the preference store.
#pragma once
#include "engine/di/Container.h"
#include "services/saving/ILifecycleEvents.h"
#include "services/saving/ISavingService.h"
#include "utils/persistent/PersistentDictionaries.h"

#include <map>
#include <optional>
#include <vector>

namespace mibble::engine {
class PreferenceStore;
}

namespace mibble::services::saving {

class SavingService final : public ISavingService, public engine::Disposable {
public:
    static constexpr const char* kStorageName = "savedKeys";

    SavingService(engine::PreferenceStore& store, ILifecycleEvents& lifecycle);

    engine::Task<> Bootstrap() override;
    void Save() override;
    utils::Event<>& OnBeforeSave() override { return _onBeforeSave; }

    // Quit handlers that ran after this service's may have changed packages or preferences: save once more.
    void Dispose() override;

protected:
    SavePackage& Package(const std::string& key, const PackageRequest& request, Access access) override;

private:
    // A key holds a live package, or the parsed text that no one has asked for yet, or neither when the text did
    // not parse. Only live packages are written, so a text that no one could read is never overwritten unasked.
    struct Entry {
        std::unique_ptr<SavePackage> package;
        std::optional<engine::json::Value> stored;
        bool unreadable = false;
    };

    void EnsureBootstrapped();
    void Load();
    void Flush();
    SavePackage& Replace(Entry& entry, const PackageRequest& request);

    engine::PreferenceStore& _store;
    ILifecycleEvents& _lifecycle;
    std::unique_ptr<utils::PersistentStringDictionary> _persistantJsons;
    std::map<std::string, Entry> _items;
    // Packages replaced under a holder's feet stay alive, so that its reference never dangles.
    std::vector<std::unique_ptr<SavePackage>> _replaced;
    bool _isBootstrapComplete = false;
    bool _quitting = false;
    utils::InvokableEvent<> _onBeforeSave;
    engine::Subscription _focusSubscription;
    engine::Subscription _quitSubscription;
};

} // namespace mibble::services::saving
