// The analytics package's view of the preference store: every key under "@TD_ANALYTICS/".
#pragma once
#include "engine/storage/PreferenceStore.h"

#include <string>

namespace mibble::analytics {

// Holds a reference, not the store itself, so copies of this object share one store, and that
// store must outlive them all.
class Storage {
public:
    static constexpr const char* StoragePrefix = "@TD_ANALYTICS";
    // "SESSION_NUMBER" becomes "@TD_ANALYTICS/SESSION_NUMBER". Changing the prefix or the
    // separator would leave values already on devices under keys that are no longer read.
    static std::string GetKey(const std::string& key) { return std::string(StoragePrefix) + "/" + key; }

    explicit Storage(engine::PreferenceStore& store) : _store(store) {}

    int GetInt(const std::string& key) const { return _store.GetInt(GetKey(key)); }
    void SetInt(const std::string& key, int value) { _store.SetInt(GetKey(key), value); }
    std::string GetString(const std::string& key) const { return _store.GetString(GetKey(key)); }
    void SetString(const std::string& key, const std::string& value) { _store.SetString(GetKey(key), value); }
    float GetFloat(const std::string& key) const { return _store.GetFloat(GetKey(key)); }
    void SetFloat(const std::string& key, float value) { _store.SetFloat(GetKey(key), value); }
    // Booleans are kept as integers: SetBoot writes 1 or 0, and a nonzero value reads as true.
    // Both go through the integer methods, so the prefix is added once.
    bool GetBool(const std::string& key) const { return GetInt(key) != 0; }
    void SetBoot(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

private:
    engine::PreferenceStore& _store;
};

} // namespace mibble::analytics
