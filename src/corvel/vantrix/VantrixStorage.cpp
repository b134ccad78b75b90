/*
 * Keeps the experiment client's state in the key-value storage. The document and its time are read
 * and written directly, and work without Initialize. The two experiment maps live in memory:
 * Initialize loads them, the getters read them, and each change is written back later through a
 * debounced action.
 */
#include "corvel/vantrix/VantrixStorage.h"

#include "corvel/core/Invariant.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace mibble::corvel {

using engine::json::Value;

namespace {
// All or nothing: one bad member, as in {"7": 2, "x": 1}, empties the whole map rather than
// leaving half of it.
template <typename T> std::map<std::int32_t, T> ReadMap(const Storage& storage, const char* key)
{
    std::map<std::int32_t, T> map;
    auto parsed = storage.GetObject(key);
    if (!parsed)
        return map;
    try {
        for (auto it = parsed->begin(); it != parsed->end(); ++it) {
            auto id = ParseInteger(it.key());
            // Checked before the narrowing cast, which would turn 4294967303 into experiment 7.
            if (!id || *id < INT32_MIN || *id > INT32_MAX)
                throw std::runtime_error("member " + it.key() + " is not an experiment id");
            map[static_cast<std::int32_t>(*id)] = engine::json::FromJson<T>(it.value());
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("stored {} is unreadable, starting empty: {}", key, error.what());
        map.clear();
    }
    return map;
}

// JSON member names are text, so {7: 2} is written as {"7":2}, the form ReadMap parses back.
template <typename T> std::string WriteMap(const std::map<std::int32_t, T>& map)
{
    auto object = Value::object();
    for (const auto& [id, value] : map)
        object[std::to_string(id)] = value;
    return object.dump();
}
} // namespace

// The actions capture this, so the object must stay where it was built. They turn the map into
// text when they run, and so write its contents as of that moment.
VantrixStorage::VantrixStorage(Storage& storage, PendingSaves& pending)
    : _storage(storage), _savedVariantsDispatcher(pending, 500), _skippedExperimentsDispatcher(pending, 500)
{
    // One action each, so every change is written once, 500 ms after it.
    _saveSavedVariants = DebounceDispatcher::MakeAction([this] { _storage.SetString(kSavedVariants, WriteMap(_savedVariants)); });
    _saveSkippedExperiments = DebounceDispatcher::MakeAction([this] { _storage.SetString(kSkippedExperiments, WriteMap(_skippedExperiments)); });
}

void VantrixStorage::Initialize()
{
    if (!_storage.GetBool(kIsNotFirstLaunch)) {
        _isFirstLaunch = true;
        _storage.SetBoot(kIsNotFirstLaunch, true);
    }
    _savedVariants = ReadMap<std::int32_t>(_storage, kSavedVariants);
    _skippedExperiments = ReadMap<bool>(_storage, kSkippedExperiments);
    // Set last, so a read that throws leaves the experiment methods refusing to work.
    _initialized = true;
}

std::optional<Value> VantrixStorage::GetFetchCache() const
{
    return _storage.GetObject(kFetchCache);
}

void VantrixStorage::SaveFetchCache(const Value& fetchedConfig) { _storage.SetString(kFetchCache, fetchedConfig.dump()); }

std::optional<std::chrono::system_clock::time_point> VantrixStorage::GetFetchTime() const
{
    auto text = _storage.GetString(kFetchTime);
    if (text.empty())
        return std::nullopt;
    // The text is Unix time in milliseconds, as SaveFetchTime writes it: "1500" is 1.5 seconds
    // after the epoch.
    auto ms = ParseInteger(text);
    if (!ms) {
        engine::Log::Warning("the stored configuration time is not a number; the configuration counts as stale");
        return std::nullopt;
    }
    return FromUnixMilliseconds(*ms);
}

void VantrixStorage::SaveFetchTime(std::chrono::system_clock::time_point fetchTime)
{
    _storage.SetString(kFetchTime, std::to_string(UnixMilliseconds(fetchTime)));
}

// Before loading, the maps are empty: a getter would report no variant, and a save would replace
// the stored map with the single new entry.
void VantrixStorage::RequireInitialized() const
{
    if (!_initialized)
        throw std::logic_error("the experiment storage is not loaded: Vantrix was not initialized");
}

std::int32_t VantrixStorage::GetSavedVariantId(std::int32_t experimentId) const
{
    RequireInitialized();
    auto it = _savedVariants.find(experimentId);
    // 0 stands for no saved variant, so a variant whose id is 0 could not be told from none.
    return it == _savedVariants.end() ? 0 : it->second;
}

void VantrixStorage::SaveVariant(std::int32_t experimentId, std::int32_t variantId)
{
    RequireInitialized();
    // Getters see the change at once; only the write to storage waits.
    _savedVariants[experimentId] = variantId;
    SaveSavedVariants();
}

bool VantrixStorage::IsExperimentSkipped(std::int32_t experimentId) const
{
    RequireInitialized();
    auto it = _skippedExperiments.find(experimentId);
    // An entry set to false reads the same as no entry.
    return it != _skippedExperiments.end() && it->second;
}

void VantrixStorage::SetSkippedExperiment(std::int32_t experimentId, bool isSkipped)
{
    RequireInitialized();
    _skippedExperiments[experimentId] = isSkipped;
    SaveSkippedExperiments();
}

void VantrixStorage::SaveSavedVariants() { _savedVariantsDispatcher.Dispatch(_saveSavedVariants); }
void VantrixStorage::SaveSkippedExperiments() { _skippedExperimentsDispatcher.Dispatch(_saveSkippedExperiments); }

} // namespace mibble::corvel
