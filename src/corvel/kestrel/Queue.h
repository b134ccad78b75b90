// An ordered queue of records under unique keys: a key is the time of queueing, with "0" put in front until free.
#pragma once
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace mibble::corvel {

template <typename Record> class Queue {
public:
    // The key the record was put under.
    std::string Push(const std::string& baseKey, Record record)
    {
        // Many records in one millisecond would otherwise rebuild every longer key again.
        std::size_t zeros = baseKey == _hintBase ? _hintZeros : 0;
        std::string key = std::string(zeros, '0') + baseKey;
        while (_keys.contains(key)) {
            key.insert(0, 1, '0');
            ++zeros;
        }
        _hintBase = baseKey;
        _hintZeros = zeros;
        _keys.insert(key);
        _entries.emplace_back(key, std::move(record));
        return key;
    }
    // Keeps the key as it was stored.
    void Restore(std::string key, Record record)
    {
        if (_keys.insert(key).second)
            _entries.emplace_back(std::move(key), std::move(record));
    }
    void Remove(const std::vector<std::string>& keys)
    {
        std::unordered_set<std::string> gone(keys.begin(), keys.end());
        std::erase_if(_entries, [&](const auto& entry) { return gone.contains(entry.first); });
        for (const auto& key : keys)
            _keys.erase(key);
    }
    const std::vector<std::pair<std::string, Record>>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }

private:
    std::vector<std::pair<std::string, Record>> _entries;
    std::unordered_set<std::string> _keys;
    std::string _hintBase;
    std::size_t _hintZeros = 0;
};

} // namespace mibble::corvel
