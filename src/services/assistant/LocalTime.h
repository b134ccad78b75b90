// Calendar days in the device's time zone, and the date-and-time text the assistant's context shows.
#pragma once
#include <chrono>
#include <string>

namespace mibble::services::assistant {

using TimePoint = std::chrono::system_clock::time_point;

// Midnight at the start of the local day that holds `time`, moved by `days`.
TimePoint LocalMidnight(TimePoint time, int days = 0);
// "M/D/YYYY h:mm:ss AM", the general form of the default culture.
std::string FormatLocal(TimePoint time);

} // namespace mibble::services::assistant
