// The records the event collector queues: an event with its parameters and time, or a user-property change.
#pragma once
#include "corvel/core/PlainValue.h"

#include <cstdint>
#include <string>

namespace mibble::corvel {

struct EventData {
    std::string Name;
    Params Params;
    std::int64_t Timestamp = 0;   // Unix milliseconds
};

struct UserPropData {
    std::string Name;
    PlainValue Value;
};

} // namespace mibble::corvel
