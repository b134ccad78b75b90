// The SDK's own user properties and event counters, kept on the device for targeting rules.
#pragma once
#include "corvel/core/DebounceDispatcher.h"
#include "corvel/core/PlainValue.h"
#include "corvel/core/Storage.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace mibble::corvel {

using EventCounters = std::map<std::string, std::int32_t>;

class UserPropsStorage {
public:
    static constexpr const char* kUserProperties = "USER_PROPERTIES";
    static constexpr const char* kEventsCounters = "EVENT_COUNTERS";

    UserPropsStorage(Storage& storage, PendingSaves& pending);

    // Stored text that is not an object of the right kind is logged and read as empty.
    Params GetUserProperties();
    EventCounters GetEventsCounters();
    void SaveUserProperties(const Params& up);
    void SaveEventsCounters(const EventCounters& ec);

private:
    Storage& _storage;
    DebounceDispatcher _upUpdatesDispatcher;
    DebounceDispatcher _ecUpdatesDispatcher;
};

class UserProps {
public:
    explicit UserProps(UserPropsStorage& storage) : _storage(storage) {}

    void Initialize();
    void SetUserProperty(const std::string& name, PlainValue value);
    void TrackEvent(const std::string& eventName);

    // Absent until Initialize.
    const std::optional<Params>& UserProperties() const { return _userProperties; }
    const std::optional<EventCounters>& EventCounters() const { return _eventCounters; }

private:
    UserPropsStorage& _storage;
    std::optional<Params> _userProperties;
    std::optional<corvel::EventCounters> _eventCounters;
};

} // namespace mibble::corvel
