// The stored key list of one persistent map: its keys joined with "," under the map's prefix, "/" and
// "__dic_keys__", in the order in which they were first set.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mibble::engine {
class PreferenceStore;
}

namespace mibble::utils {

class PersistentKeyList {
public:
    static constexpr std::string_view kPrefsStorageKey = "__dic_keys__";

    // Reads the list once; from then on this object's copy is the truth and is written back on every change.
    PersistentKeyList(engine::PreferenceStore& store, std::string uniquePrefixKey);

    std::string GetKeyWithPrefix(std::string_view key) const;
    const std::vector<std::string>& Keys() const { return _existingKeys; }
    void TryAddKey(const std::string& key);
    void TryRemoveKey(const std::string& key);

private:
    void Write();

    engine::PreferenceStore& _store;
    std::string _keysPrefix;
    std::vector<std::string> _existingKeys;
};

} // namespace mibble::utils
