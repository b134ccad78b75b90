/*
 * Holds the event and user-property queues in memory and keeps a JSON copy of each in storage.
 * Initialize restores both. Every push or removal changes the memory queue, marks it changed and
 * dispatches a prepared write action. That action renders the queue as it is when the action runs,
 * so one write can cover many changes. The two queues have separate flags, dispatchers and storage
 * keys.
 */
#include "corvel/kestrel/KestrelStorage.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace mibble::corvel {

using engine::json::Value;

namespace {
// The reader reports a bad record by throwing. Catching that inside the loop loses the one record
// and keeps the rest of the queue.
template <typename Read> void ReadQueue(Storage& storage, const char* key, Read read)
{
    auto stored = storage.GetObject(key);
    if (!stored)
        return;
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        try {
            read(it.key(), it.value());
        } catch (const std::exception& error) {
            engine::Log::Warning("queued item {} of {} is unreadable and dropped: {}", it.key(), key, error.what());
        }
    }
}

// Written member by member: filling an ordered object costs a search per member, and queues can be long.
template <typename Record, typename ToRecord> std::string QueueText(const Queue<Record>& queue, ToRecord toRecord)
{
    std::string text = "{";
    for (const auto& [key, record] : queue.Entries()) {
        // A size of 1 means only the opening brace is there, so the first member gets no comma. An
        // empty queue gives "{}", which reads back as an empty object.
        if (text.size() > 1)
            text += ',';
        // Dumping the key as a JSON value adds its quotes and any escapes.
        text += Value(key).dump();
        text += ':';
        text += toRecord(record).dump(-1, ' ', false, Value::error_handler_t::replace);
    }
    return text + "}";
}

// The check comes first because the const operator[] of the JSON library must not be used with a
// missing name. The result refers into record and is valid only as long as record is.
const Value& Field(const Value& record, const char* name)
{
    if (!record.is_object() || !record.contains(name))
        throw std::runtime_error(std::string("no member ") + name);
    return record[name];
}
} // namespace

KestrelStorage::KestrelStorage(Storage& storage, PendingSaves& pending)
    : _storage(storage), _eventsUpdatesDispatcher(pending, 500), _userPropsUpdatesDispatcher(pending, 500)
{
    // Both actions are made once and reused for every save. They capture this, so the object must
    // stay at the same address and outlive any pending run.
    _saveEvents = DebounceDispatcher::MakeAction([this] { WriteEvents(); });
    _saveUserProps = DebounceDispatcher::MakeAction([this] { WriteUserProps(); });
}

void KestrelStorage::Initialize()
{
    ReadQueue(_storage, kEventsDataStore, [this](const std::string& key, const Value& record) {
        // A null Params is accepted and read as no parameters, while any other non-object makes
        // the record unreadable.
        const auto& params = Field(record, "Params");
        if (!params.is_object() && !params.is_null())
            throw std::runtime_error("Params is not an object");
        // Restore is called on the queue itself, not through PushEvent, so loading neither marks
        // the queue changed nor dispatches a write.
        _events.Restore(key, {engine::json::FromJson<std::string>(Field(record, "Name")), Params::FromJson(params),
                              engine::json::FromJson<std::int64_t>(Field(record, "Timestamp"))});
    });
    ReadQueue(_storage, kUserPropsStore, [this](const std::string& key, const Value& record) {
        // The value returns as a plain JSON kind, for example an enumeration as its integer.
        // ToJson gives the same output for it, so the body sent later does not change.
        _userProps.Restore(key, {engine::json::FromJson<std::string>(Field(record, "Name")), FromJson(Field(record, "Value"))});
    });
}

void KestrelStorage::PushEvent(const std::string& key, EventData eventData)
{
    _events.Push(key, std::move(eventData));
    SaveEvents();
}

void KestrelStorage::PushUserProp(const std::string& key, UserPropData userProp)
{
    _userProps.Push(key, std::move(userProp));
    SaveUserProps();
}

void KestrelStorage::RemoveEvents(const std::vector<std::string>& keys)
{
    _events.Remove(keys);
    SaveEvents();
}

void KestrelStorage::RemoveUserProps(const std::vector<std::string>& keys)
{
    _userProps.Remove(keys);
    SaveUserProps();
}

void KestrelStorage::SaveEvents()
{
    // The flag is raised before Dispatch so that the action finds it set whenever it runs.
    _eventsChanged = true;
    _eventsUpdatesDispatcher.Dispatch(_saveEvents);
}

void KestrelStorage::SaveUserProps()
{
    _userPropsChanged = true;
    _userPropsUpdatesDispatcher.Dispatch(_saveUserProps);
}

void KestrelStorage::WriteEvents()
{
    // Reads and clears the flag in one step, so running the action again with no change in between
    // writes nothing.
    if (!std::exchange(_eventsChanged, false))
        return;
    _storage.SetString(kEventsDataStore, QueueText(_events, [](const EventData& event) -> Value {
        return {{"Name", event.Name}, {"Params", event.Params.ToJson()}, {"Timestamp", event.Timestamp}};
    }));
}

void KestrelStorage::WriteUserProps()
{
    if (!std::exchange(_userPropsChanged, false))
        return;
    _storage.SetString(kUserPropsStore, QueueText(_userProps, [](const UserPropData& prop) -> Value {
        return {{"Name", prop.Name}, {"Value", ToJson(prop.Value)}};
    }));
}

} // namespace mibble::corvel
