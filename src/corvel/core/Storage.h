// The SDK's view of the preference store: every key under the prefix "@CORVEL_SDK/".
#pragma once
#include "engine/json/Json.h"
#include "engine/storage/PreferenceStore.h"

#include <optional>

#include <string>

namespace mibble::corvel {

struct StorageUtils {
    static constexpr const char* StoragePrefix = "@CORVEL_SDK";
    static std::string GetKey(const std::string& key) { return std::string(StoragePrefix) + "/" + key; }
};

class Storage {
public:
    explicit Storage(engine::PreferenceStore& store) : _store(store) {}

    // Absent keys read as false, 0, 0 and "". A bool is stored as 1 or 0.
    bool GetBool(const std::string& key) const { return GetInt(key) != 0; }
    void SetBoot(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    int GetInt(const std::string& key) const { return _store.GetInt(StorageUtils::GetKey(key)); }
    void SetInt(const std::string& key, int value) { _store.SetInt(StorageUtils::GetKey(key), value); }
    float GetFloat(const std::string& key) const { return _store.GetFloat(StorageUtils::GetKey(key)); }
    void SetFloat(const std::string& key, float value) { _store.SetFloat(StorageUtils::GetKey(key), value); }
    std::string GetString(const std::string& key) const { return _store.GetString(StorageUtils::GetKey(key)); }
    void SetString(const std::string& key, const std::string& value) { _store.SetString(StorageUtils::GetKey(key), value); }

    // A stored JSON object. Absent when there is none (or null); a text that is no object is logged and absent,
    // so one broken entry never blocks a start.
    std::optional<engine::json::Value> GetObject(const std::string& key) const;

    engine::PreferenceStore& Store() { return _store; }

private:
    engine::PreferenceStore& _store;
};

} // namespace mibble::corvel
