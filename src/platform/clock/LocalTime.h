// The device's civil time: what the wall clock in this time zone shows at an instant.
#pragma once
#include <chrono>

namespace mibble::platform {

std::chrono::local_seconds LocalTime(std::chrono::system_clock::time_point instant);

} // namespace mibble::platform
