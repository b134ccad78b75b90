// Named deadlines that outlive the run, each with one ticking timer, announced on the signal bus when they pass.
#pragma once
#include "services/timers/Timer.h"

#include <string>

namespace mibble::services::timers {

struct TimerExpiredSignal {
    std::string key;
};

class ITimersService {
public:
    virtual ~ITimersService() = default;
    // Recreates the timer of every stored name; called once a run.
    virtual void Bootstrap() = 0;
    // Stores the deadline and (re)starts the name's timer when the deadline is still ahead.
    virtual Timer& SetupTimer(const std::string& key, Timer::TimePoint expirationDateTime) = 0;
    // True when no deadline is stored, or the stored one has passed.
    virtual bool IsExpired(const std::string& key) const = 0;
    // Now, with an error logged, when no deadline is stored.
    virtual Timer::TimePoint GetExpirationDateTime(const std::string& key) const = 0;
    virtual bool Has(const std::string& key) const = 0;
    // Null, with an error logged, when the name has no timer.
    virtual Timer* GetTimer(const std::string& key) = 0;
};

} // namespace mibble::services::timers
