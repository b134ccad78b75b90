// The event collector's two queues, kept in the SDK preference store and written 500 ms after each change.
#pragma once
#include "corvel/core/DebounceDispatcher.h"
#include "corvel/core/Storage.h"
#include "corvel/kestrel/EventData.h"
#include "corvel/kestrel/Queue.h"

#include <string>
#include <vector>

namespace mibble::corvel {

class KestrelStorage {
public:
    static constexpr const char* kEventsDataStore = "KESTREL/ED";
    static constexpr const char* kUserPropsStore = "KESTREL/UP";

    KestrelStorage(Storage& storage, PendingSaves& pending);

    // An unreadable queue, or record, is logged and dropped; the rest is kept.
    void Initialize();
    const Queue<EventData>& Events() const { return _events; }
    const Queue<UserPropData>& UserProps() const { return _userProps; }

    void PushEvent(const std::string& key, EventData eventData);
    void PushUserProp(const std::string& key, UserPropData userProp);
    void RemoveEvents(const std::vector<std::string>& keys);
    void RemoveUserProps(const std::vector<std::string>& keys);
    void SaveEvents();
    void SaveUserProps();

private:
    void WriteEvents();
    void WriteUserProps();

    Storage& _storage;
    Queue<EventData> _events;
    Queue<UserPropData> _userProps;
    // A write only when something changed since the last: a burst due in one frame is one write.
    bool _eventsChanged = false;
    bool _userPropsChanged = false;
    DebounceDispatcher _eventsUpdatesDispatcher;
    DebounceDispatcher _userPropsUpdatesDispatcher;
    DebounceDispatcher::Action _saveEvents;
    DebounceDispatcher::Action _saveUserProps;
};

} // namespace mibble::corvel
