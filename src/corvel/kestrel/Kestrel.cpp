/*
 * Queues events and user-property changes, and runs a loop that sends them to the collector.
 * TrackEvent and SetUserProperty write to the queue and then to the SDK's own counters and
 * properties. CollectData copies the queues, sends the copies through KestrelApi, and removes what
 * was accepted. Its error count sets the loop's next delay. Initialize must succeed first, since
 * calls before it are ignored.
 */
#include "corvel/kestrel/Kestrel.h"

#include "corvel/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::corvel {

Kestrel::Kestrel(Corvel& corvel, std::string collectorUrl)
    : _corvel(corvel), _collectorUrl(std::move(collectorUrl)), _storage(corvel.GetStorage(), corvel.Saves())
{
}

void Kestrel::Initialize()
{
    if (!_corvel.IsInitialized()) {
        engine::Log::Error("Kestrel require CorvelSdk initialization");
        return;
    }
    // Set before the local-only return, so that without an address TrackEvent and SetUserProperty
    // still update the counters and properties. SetUserProperty below needs it too.
    _started = true;
    if (_collectorUrl.empty()) {
        engine::Log::Info("no collector address: events stay on the device");
        _localOnly = true;
        return;
    }
    // Queues left from an earlier run are loaded before anything new is pushed, and the API exists
    // before the loop starts, since CollectData does nothing without it.
    _storage.Initialize();
    _api = std::make_unique<KestrelApi>(_corvel.Http(), _collectorUrl, _corvel.Token(), _corvel.GetDeviceProps());
    SetUserProperty("__last_session__", GetTimestamp());
    RunDataCollecting();
}

std::int64_t Kestrel::GetTimestamp() const { return UnixMilliseconds(_corvel.Clock().Now()); }

void Kestrel::TrackEvent(const std::string& eventName, Params eventParams)
{
    if (!_started)
        return;
    if (!_localOnly) {
        // One reading serves as both queue key and event time, so the two agree.
        auto t = GetTimestamp();
        _storage.PushEvent(std::to_string(t), {eventName, std::move(eventParams), t});
    }
    _corvel.GetUserProps().TrackEvent(eventName);
}

void Kestrel::SetUserProperty(const std::string& propName, PlainValue propValue)
{
    if (!_started)
        return;
    // The value is copied into the queue because it is still needed for the move below.
    if (!_localOnly)
        _storage.PushUserProp(std::to_string(GetTimestamp()), {propName, propValue});
    _corvel.GetUserProps().SetUserProperty(propName, std::move(propValue));
}

void Kestrel::RunDataCollecting()
{
    _collectingRunning = true;
    _loop.Start(CollectingLoop());
}

engine::Task<> Kestrel::CollectingLoop()
{
    // The flag is read between cycles, so StopDataCollecting lets a running cycle and its delay
    // finish.
    while (_collectingRunning) {
        co_await CollectData();
        // The wait is 4 s with no errors, 8 s after one failed cycle, and 24 s from the fifth on,
        // where the clamp stops its growth.
        co_await engine::Delay((CollectingInterval + CollectingInterval * std::clamp(_collectingErrorsCounter, 0, 5)) / 1000.0);
    }
}

// Turns a throw into false, so a failed events request does not keep CollectData from awaiting the
// properties request and clearing its queue.
engine::Task<bool> Kestrel::Attempt(engine::Task<> request, std::string what)
{
    try {
        co_await request;
    } catch (const std::exception& error) {
        engine::Log::Info("{} not collected: {}", what, error.what());
        co_return false;
    }
    co_return true;
}

engine::Task<> Kestrel::CollectData()
{
    if (!_api)
        co_return;
    // The keys are remembered beside the copied records so that removal touches just what was
    // sent; records queued under new keys during the wait stay for the next cycle.
    std::vector<std::string> eventKeys, propKeys;
    std::vector<EventData> events;
    std::vector<UserPropData> props;
    for (const auto& [key, event] : _storage.Events().Entries()) {
        eventKeys.push_back(key);
        events.push_back(event);
    }
    for (const auto& [key, prop] : _storage.UserProps().Entries()) {
        propKeys.push_back(key);
        props.push_back(prop);
    }
    // Both requests are in flight together; what was sent leaves its queue once taken.
    std::optional<engine::Task<bool>> eventsAttempt, propsAttempt;
    if (!events.empty())
        eventsAttempt = Attempt(_api->TryCollectEvents(std::move(events)), "events");
    if (!props.empty())
        propsAttempt = Attempt(_api->TryCollectUserProps(std::move(props)), "user properties");
    bool ok = true;
    if (eventsAttempt) {
        bool sent = co_await *eventsAttempt;
        if (sent)
            _storage.RemoveEvents(eventKeys);
        ok = ok && sent;
    }
    if (propsAttempt) {
        bool sent = co_await *propsAttempt;
        if (sent)
            _storage.RemoveUserProps(propKeys);
        ok = ok && sent;
    }
    // A cycle with nothing to send counts as a success and resets the count. If either request
    // fails, the count goes up by one, even if the other was accepted.
    _collectingErrorsCounter = ok ? 0 : _collectingErrorsCounter + 1;
}

} // namespace mibble::corvel
