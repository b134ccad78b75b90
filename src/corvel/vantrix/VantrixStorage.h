// What the experiment client keeps on the device: the last configuration and its time, the variants this install
// was put in, and the experiments it was left out of.
#pragma once
#include "corvel/core/DebounceDispatcher.h"
#include "corvel/core/Storage.h"
#include "engine/json/Json.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace mibble::corvel {

class VantrixStorage {
public:
    static constexpr const char* kIsNotFirstLaunch = "VANTRIX/INFL";
    static constexpr const char* kFetchCache = "VANTRIX/FC";
    static constexpr const char* kFetchTime = "VANTRIX/FT";
    static constexpr const char* kSavedVariants = "VANTRIX/SV";
    static constexpr const char* kSkippedExperiments = "VANTRIX/SE";

    VantrixStorage(Storage& storage, PendingSaves& pending);

    // Unreadable stored maps are logged and start empty.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    bool IsFirstLaunch() const { return _isFirstLaunch; }

    // Absent when there is none or it does not read as a JSON object (logged).
    std::optional<engine::json::Value> GetFetchCache() const;
    void SaveFetchCache(const engine::json::Value& fetchedConfig);
    // Absent when none is stored or the text is not a number (logged).
    std::optional<std::chrono::system_clock::time_point> GetFetchTime() const;
    void SaveFetchTime(std::chrono::system_clock::time_point fetchTime);

    // Throws std::logic_error before Initialize.
    std::int32_t GetSavedVariantId(std::int32_t experimentId) const;
    void SaveVariant(std::int32_t experimentId, std::int32_t variantId);
    bool IsExperimentSkipped(std::int32_t experimentId) const;
    void SetSkippedExperiment(std::int32_t experimentId, bool isSkipped);
    void SaveSavedVariants();
    void SaveSkippedExperiments();

private:
    void RequireInitialized() const;

    Storage& _storage;
    bool _initialized = false;
    bool _isFirstLaunch = false;
    std::map<std::int32_t, std::int32_t> _savedVariants;
    std::map<std::int32_t, bool> _skippedExperiments;
    DebounceDispatcher _savedVariantsDispatcher;
    DebounceDispatcher _skippedExperimentsDispatcher;
    DebounceDispatcher::Action _saveSavedVariants;
    DebounceDispatcher::Action _saveSkippedExperiments;
};

} // namespace mibble::corvel
