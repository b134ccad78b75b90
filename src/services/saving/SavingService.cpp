/*
 * Loads stored texts once, turns each into a typed package when it is first requested, and writes
 * the live packages back on save. Public calls that need the data trigger the loading themselves,
 * so an early request works before Bootstrap. Losing focus or quitting leads to a save, which
 * notifies holders, serializes the packages and flushes the store. A failure in one package or in
 * the flush is logged and does not escape.
 */
#include "services/saving/SavingService.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <stdexcept>

namespace mibble::services::saving {

using engine::Log;

SavingService::SavingService(engine::PreferenceStore& store, ILifecycleEvents& lifecycle)
    : _store(store), _lifecycle(lifecycle)
{
}

engine::Task<> SavingService::Bootstrap()
{
    EnsureBootstrapped();
    co_return;
}

void SavingService::EnsureBootstrapped()
{
    if (_isBootstrapComplete)
        return;
    // Set before the work below, so a nested call returns at once instead of subscribing and
    // loading a second time.
    _isBootstrapComplete = true;
    _focusSubscription = _lifecycle.OnFocusChanged([this](bool hasFocus) {
        if (!hasFocus)
            Save();
    });
    _quitSubscription = _lifecycle.OnQuit([this] {
        _quitting = true;
        Save();
    });
    _persistantJsons = std::make_unique<utils::PersistentStringDictionary>(_store, kStorageName);
    Load();
}

void SavingService::Load()
{
    std::map<std::string, Entry> items;
    for (const auto& key : _persistantJsons->Keys()) {
        Entry entry;
        try {
            entry.stored = engine::json::Parse(_persistantJsons->Get(key, ""));
        } catch (const engine::json::JsonError& error) {
            // The entry has neither package nor parsed text, so Save skips it and the stored text
            // survives until someone requests this key.
            entry.unreadable = true;
            Log::Warning("save package {} is kept as it is stored, it does not parse: {}", key, error.what());
        }
        items.insert_or_assign(key, std::move(entry));
    }
    _items = std::move(items);
}

SavePackage& SavingService::Package(const std::string& key, const PackageRequest& request, Access access)
{
    EnsureBootstrapped();
    // Checked before the lookup below, which would otherwise leave an entry behind for the refused
    // key.
    if (key.find(',') != std::string::npos)
        throw std::invalid_argument("a save package key cannot hold \",\": " + key);
    auto& entry = _items[key];
    if (entry.package && request.fits(*entry.package))
        return *entry.package;
    // A reset discards the old content anyway, so stored text is not read and no warning is
    // logged.
    if (access == Access::Reset)
        return Replace(entry, request);
    if (entry.package) {
        Log::Warning("save package {} is asked for as another type and starts again from its initial value", key);
    } else if (entry.stored) {
        // Reading waits until here because only the request knows the type. If it throws, no
        // package has been assigned yet, and Replace makes one from the initial value.
        try {
            entry.package = request.read(*entry.stored);
            entry.stored.reset();
            return *entry.package;
        } catch (const engine::json::JsonError& error) {
            Log::Warning("save package {} starts again from its initial value, its stored text does not read: {}", key, error.what());
        }
    } else if (entry.unreadable) {
        Log::Warning("save package {} starts again from its initial value, its stored text does not parse", key);
    }
    return Replace(entry, request);
}

SavePackage& SavingService::Replace(Entry& entry, const PackageRequest& request)
{
    // Holders may point into the old package, as ProfileService does with its map, so it is moved
    // aside rather than destroyed.
    if (entry.package)
        _replaced.push_back(std::move(entry.package));
    entry.package = request.make();
    entry.stored.reset();
    entry.unreadable = false;
    return *entry.package;
}

void SavingService::Save()
{
    EnsureBootstrapped();
    // Runs before the loop so that changes made by holders are part of this same save, and so that
    // packages they request are added before the map is being walked.
    _onBeforeSave.Invoke();
    for (const auto& [key, entry] : _items) {
        if (!entry.package)
            continue;
        // Caught per package, so one that cannot be serialized does not keep the others from being
        // written. The text is built before Set is called, which leaves the old text in place.
        try {
            _persistantJsons->Set(key, entry.package->Write().dump());
        } catch (const std::exception& error) {
            Log::Warning("save package {} keeps its previous text, it could not be written: {}", key, error.what());
        }
    }
    Flush();
}

void SavingService::Flush()
{
    // The store keeps what it could not write, so the next save tries again.
    try {
        _store.Save();
    } catch (const std::exception& error) {
        Log::Error("saved packages did not reach the disk: {}", error.what());
    }
}

void SavingService::Dispose()
{
    // Cancelled first, so that later focus or quit events no longer call into this service. The
    // extra save follows only if a quit was seen.
    _focusSubscription.Cancel();
    _quitSubscription.Cancel();
    if (_quitting)
        Save();
}

} // namespace mibble::services::saving
