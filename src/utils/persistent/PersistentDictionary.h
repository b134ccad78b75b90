// A named map kept in the preference store: entry K under the prefix, "/" and K, beside the stored key list.
// Nothing here flushes the store; its owner decides when it reaches the disk.
#pragma once
#include "engine/storage/PreferenceStore.h"
#include "utils/persistent/PersistentKeyList.h"

#include <string>
#include <utility>
#include <vector>

namespace mibble::utils {

template <typename T> class PersistentDictionary {
public:
    PersistentDictionary(engine::PreferenceStore& store, std::string uniquePrefixKey)
        : _store(store), _keys(store, std::move(uniquePrefixKey))
    {
    }
    virtual ~PersistentDictionary() = default;
    PersistentDictionary(const PersistentDictionary&) = delete;
    PersistentDictionary& operator=(const PersistentDictionary&) = delete;

    virtual T Get(const std::string& key, const T& defaultValue) const
    {
        return GetPrefValue(_keys.GetKeyWithPrefix(key), defaultValue);
    }
    virtual void Set(const std::string& key, const T& value)
    {
        SetPrefValue(_keys.GetKeyWithPrefix(key), value);
        _keys.TryAddKey(key);
    }
    // Asks the store, not the key list: an entry written by other means counts.
    virtual bool Has(const std::string& key) const { return _store.Has(_keys.GetKeyWithPrefix(key)); }
    virtual void Delete(const std::string& key)
    {
        _store.Delete(_keys.GetKeyWithPrefix(key));
        _keys.TryRemoveKey(key);
    }

    // Every listed key with its value, in list order.
    std::vector<std::pair<std::string, T>> ToDictionary() const
    {
        std::vector<std::pair<std::string, T>> entries;
        for (const auto& key : _keys.Keys())
            entries.emplace_back(key, Get(key, T{}));
        return entries;
    }
    const std::vector<std::string>& Keys() const { return _keys.Keys(); }
    std::string GetKeyWithPrefix(const std::string& key) const { return _keys.GetKeyWithPrefix(key); }

protected:
    // Typed access to the store, under a key that already carries the prefix.
    virtual T GetPrefValue(const std::string& prefKey, const T& defaultValue) const = 0;
    virtual void SetPrefValue(const std::string& prefKey, const T& value) = 0;
    engine::PreferenceStore& Store() const { return _store; }

private:
    engine::PreferenceStore& _store;
    PersistentKeyList _keys;
};

} // namespace mibble::utils
