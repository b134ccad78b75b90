/*
 * Converts time points to local calendar fields and back, for finding midnights and for printing
 * dates.
 */
#include "services/assistant/LocalTime.h"

#include <ctime>
#include <fmt/format.h>

namespace mibble::services::assistant {

namespace {
std::tm Local(TimePoint time)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}
} // namespace

TimePoint LocalMidnight(TimePoint time, int days)
{
    std::tm local = Local(time);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // mktime normalizes the overflow: January 31 plus 1 becomes February 1.
    local.tm_mday += days;
    // Lets mktime work out daylight saving for the target day, whose offset may differ from that
    // of `time`.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string FormatLocal(TimePoint time)
{
    std::tm local = Local(time);
    // Hour 0 prints as 12, and 13 as 1.
    int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour, local.tm_min, local.tm_sec,
                       local.tm_hour < 12 ? "AM" : "PM");
}

} // namespace mibble::services::assistant
