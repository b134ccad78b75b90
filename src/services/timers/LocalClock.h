// What the wall clock shows here and now, for screens that speak in days and times of day.
#pragma once
#include <chrono>
#include <functional>

namespace mibble::services::timers {

struct LocalClock {
    std::function<std::chrono::local_seconds()> now;
};

} // namespace mibble::services::timers
