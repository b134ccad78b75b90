// The reminders the parent chose in onboarding: weekdays as flags, and a time of day.
#pragma once
#include "engine/json/Record.h"

#include <chrono>
#include <map>

namespace mibble::services::notification {

enum class ReminderDayOfWeekFlag {
    None = 0,
    Sunday = 1,
    Monday = 2,
    Tuesday = 4,
    Wednesday = 8,
    Thursday = 16,
    Friday = 32,
    Saturday = 64,
};
MIBBLE_ENUM(ReminderDayOfWeekFlag, None, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

constexpr ReminderDayOfWeekFlag operator|(ReminderDayOfWeekFlag a, ReminderDayOfWeekFlag b)
{
    return static_cast<ReminderDayOfWeekFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ReminderDayOfWeekFlag set, ReminderDayOfWeekFlag flag)
{
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

struct ReminderData {
    ReminderDayOfWeekFlag DayOfWeekFlag = ReminderDayOfWeekFlag::None;
    // Local time; only its hour and minute are used.
    std::chrono::local_seconds Time {};
};

struct Constants {
    struct WeekDays {
        // Day index counted from Monday.
        inline static const std::map<ReminderDayOfWeekFlag, int> WeekDaysConversionPairs {
            { ReminderDayOfWeekFlag::Monday, 0 },
            { ReminderDayOfWeekFlag::Tuesday, 1 },
            { ReminderDayOfWeekFlag::Wednesday, 2 },
            { ReminderDayOfWeekFlag::Thursday, 3 },
            { ReminderDayOfWeekFlag::Friday, 4 },
            { ReminderDayOfWeekFlag::Saturday, 5 },
            { ReminderDayOfWeekFlag::Sunday, 6 },
        };
    };
};

} // namespace mibble::services::notification
