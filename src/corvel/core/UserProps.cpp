/*
 * Keeps user properties and event counts in memory and mirrors them to storage. UserProps holds
 * the live copies, and every change passes the whole set to UserPropsStorage, which hands a write
 * action to that set's own dispatcher. Initialize must come first, because the setters dereference
 * optionals that it fills.
 */
#include "corvel/core/UserProps.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace mibble::corvel {

using engine::json::Value;


UserPropsStorage::UserPropsStorage(Storage& storage, PendingSaves& pending)
    : _storage(storage), _upUpdatesDispatcher(pending, 200), _ecUpdatesDispatcher(pending, 200)
{
}

Params UserPropsStorage::GetUserProperties() { return Params::FromJson(_storage.GetObject(kUserProperties).value_or(Value::object())); }

EventCounters UserPropsStorage::GetEventsCounters()
{
    EventCounters counters;
    auto stored = _storage.GetObject(kEventsCounters).value_or(Value::object());
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // The try sits inside the loop so that one bad count is dropped while the others are kept.
        try {
            counters[it.key()] = engine::json::FromJson<std::int32_t>(it.value());
        } catch (const engine::json::JsonError& error) {
            engine::Log::Warning("stored count of {} is dropped: {}", it.key(), error.Reason());
        }
    }
    return counters;
}

void UserPropsStorage::SaveUserProperties(const Params& up)
{
    // The text is rendered now and owned by the action, so later changes to the live properties do
    // not alter what this action writes.
    _upUpdatesDispatcher.Dispatch(DebounceDispatcher::MakeAction(
        [&storage = _storage, text = up.ToJson().dump()] { storage.SetString(kUserProperties, text); }));
}

void UserPropsStorage::SaveEventsCounters(const EventCounters& ec)
{
    // The counters are copied into the action, and the JSON is built only if the action runs.
    _ecUpdatesDispatcher.Dispatch(DebounceDispatcher::MakeAction([&storage = _storage, ec] {
        Value object = Value::object();
        for (const auto& [name, count] : ec)
            object[name] = count;
        storage.SetString(kEventsCounters, object.dump());
    }));
}

void UserProps::Initialize()
{
    _userProperties = _storage.GetUserProperties();
    _eventCounters = _storage.GetEventsCounters();
}

void UserProps::SetUserProperty(const std::string& name, PlainValue value)
{
    _userProperties->Set(name, std::move(value));
    _storage.SaveUserProperties(*_userProperties);
}

void UserProps::TrackEvent(const std::string& eventName)
{
    // A name seen for the first time starts at 0, so its first event stores 1.
    ++(*_eventCounters)[eventName];
    _storage.SaveEventsCounters(*_eventCounters);
}

} // namespace mibble::corvel
