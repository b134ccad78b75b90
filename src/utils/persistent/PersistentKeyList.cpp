/*
 * Parses and rewrites the comma-joined key list that lets a persistent map enumerate its entries.
 */
#include "utils/persistent/PersistentKeyList.h"

#include "engine/storage/PreferenceStore.h"

#include <algorithm>

namespace mibble::utils {

PersistentKeyList::PersistentKeyList(engine::PreferenceStore& store, std::string uniquePrefixKey)
    : _store(store), _keysPrefix(std::move(uniquePrefixKey))
{
    auto joined = _store.GetString(GetKeyWithPrefix(kPrefsStorageKey));
    // For "a,b" the first pass takes "a" and moves start to 2; the second finds no comma, so end
    // becomes 3, "b" is taken and start 4 ends the loop. An empty text gives no keys, not one
    // empty key.
    for (std::size_t start = 0; !joined.empty() && start <= joined.size();) {
        auto end = std::min(joined.find(',', start), joined.size());
        _existingKeys.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
}

std::string PersistentKeyList::GetKeyWithPrefix(std::string_view key) const
{
    return _keysPrefix + "/" + std::string(key);
}

void PersistentKeyList::TryAddKey(const std::string& key)
{
    // Set calls this on each write, so a key already listed costs no rewrite of the list.
    if (std::find(_existingKeys.begin(), _existingKeys.end(), key) != _existingKeys.end())
        return;
    _existingKeys.push_back(key);
    Write();
}

void PersistentKeyList::TryRemoveKey(const std::string& key)
{
    auto it = std::find(_existingKeys.begin(), _existingKeys.end(), key);
    if (it == _existingKeys.end())
        return;
    _existingKeys.erase(it);
    Write();
}

void PersistentKeyList::Write()
{
    std::string joined;
    for (std::size_t i = 0; i < _existingKeys.size(); ++i)
        joined += (i == 0 ? "" : ",") + _existingKeys[i];
    _store.SetString(GetKeyWithPrefix(kPrefsStorageKey), joined);
}

} // namespace mibble::utils
