// The event collector: every event and user-property change is queued on the device first, and a loop sends
// what is queued, waiting longer after each failed cycle.
#pragma once
#include "corvel/core/Corvel.h"
#include "corvel/kestrel/KestrelApi.h"
#include "corvel/kestrel/KestrelStorage.h"

#include <memory>
#include <string>

namespace mibble::corvel {

class Kestrel {
public:
    static constexpr int CollectingInterval = 4000;

    // With no address nothing is queued or sent; the SDK's own counters and properties still follow.
    Kestrel(Corvel& corvel, std::string collectorUrl);

    void Initialize();
    void TrackEvent(const std::string& eventName, Params eventParams);
    void SetUserProperty(const std::string& propName, PlainValue propValue);
    std::int64_t GetTimestamp() const;

    void RunDataCollecting();
    engine::Task<> CollectData();
    void StopDataCollecting() { _collectingRunning = false; }

    const KestrelStorage& Storage() const { return _storage; }
    int ErrorsCounter() const { return _collectingErrorsCounter; }

private:
    engine::Task<> CollectingLoop();
    engine::Task<bool> Attempt(engine::Task<> request, std::string what);

    Corvel& _corvel;
    std::string _collectorUrl;
    KestrelStorage _storage;
    std::unique_ptr<KestrelApi> _api;
    bool _started = false;
    bool _localOnly = false;
    int _collectingErrorsCounter = 0;
    bool _collectingRunning = false;
    engine::TaskScope _loop;
};

} // namespace mibble::corvel
