/*
 * Checks LocalTime against fixed instants in several zones, switching the process's TZ variable
 * around each case through a scoped guard.
 */
#include "platform/clock/LocalTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace std::chrono;

namespace {

// Sets the process's time zone for one test and puts the old one back.
class ZoneFor {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // tzset call makes the C library take up the new zone.
    explicit ZoneFor(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneFor()
    {
        _old ? ::setenv("TZ", _old->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable again
    // instead of setting it to an empty string.
    std::optional<std::string> _old;
};

} // namespace

TEST(LocalTime, FollowsTheZoneAndItsSummerTime)
{
    struct Case {
        const char* zone;
        sys_seconds instant;
        local_seconds expected;
    };
    // New York is five hours behind UTC in January and four in July, so 03:00 UTC becomes 22:00 or
    // 23:00 on the day before.
    const Case cases[] = {
        {"UTC", sys_days{year{2027} / January / 6} + hours{23}, local_days{year{2027} / January / 6} + hours{23}},
        {"Asia/Kolkata", sys_days{year{2027} / January / 6} + hours{23}, local_days{year{2027} / January / 7} + hours{4} + minutes{30}},
        {"America/New_York", sys_days{year{2027} / January / 6} + hours{3}, local_days{year{2027} / January / 5} + hours{22}},
        {"America/New_York", sys_days{year{2027} / July / 6} + hours{3}, local_days{year{2027} / July / 5} + hours{23}},
    };
    for (const auto& c : cases) {
        ZoneFor zone(c.zone);
        EXPECT_EQ(mibble::platform::LocalTime(c.instant), c.expected) << c.zone;
    }
}
