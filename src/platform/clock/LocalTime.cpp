#include "platform/clock/LocalTime.h"

#include <ctime>

namespace mibble::platform {

std::chrono::local_seconds LocalTime(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    auto utc = floor<seconds>(instant);
    std::time_t since = system_clock::to_time_t(utc);
    std::tm fields {};
    ::localtime_r(&since, &fields);
    // tm_gmtoff is the zone's offset at that instant, summer time included.
    return local_seconds((utc + seconds(fields.tm_gmtoff)).time_since_epoch());
}

} // namespace mibble::platform
