/*
 * Reads real time from the steady clock, and works out virtual time as a start instant plus
 * elapsed seconds.
 */
#include "platform/clock/Clocks.h"

#include <thread>

namespace mibble::platform {

double SystemClock::Monotonic()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Sleep(double seconds)
{
    // A zero or negative wait returns at once.
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::chrono::system_clock::time_point VirtualClock::Now()
{
    return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(_elapsed));
}

} // namespace mibble::platform
