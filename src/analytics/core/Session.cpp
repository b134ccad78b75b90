/*
 * Counts the install's sessions and works out the retention day. Initialize takes the stored count
 * plus one, then either records the cohort moment, in session 1, or reads it back to count the
 * days since. Both numbers must be in their fields before an event is sent, because
 * Analytics::TrackEvent reads them back through WithSession. Modules have to be registered before
 * Initialize runs, or they miss the session events.
 */
#include "analytics/core/Session.h"

#include "analytics/core/Analytics.h"
#include "corvel/core/Invariant.h"
#include "engine/core/Log.h"

#include <ctime>
#include <fmt/format.h>

namespace mibble::analytics {

using namespace std::chrono;

// std::tm counts years from 1900 and months from 0, hence the two offsets.
year_month_day Session::LocalDate(system_clock::time_point moment)
{
    std::time_t t = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return year_month_day(year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)), day(static_cast<unsigned>(local.tm_mday)));
}

// For Friday 2021-01-01 the Thursday is 2020-12-31, 365 days after 2020-01-01, and 365 / 7 + 1
// gives week 53.
std::int32_t Session::GetIso8601WeekOfYear(year_month_day date)
{
    // The week holding the date's Thursday is the one the date belongs to.
    sys_days days(date);
    unsigned isoWeekday = weekday(days).iso_encoding();
    // ISO weekdays run from Monday 1 to Sunday 7, so the subtraction lands on the Sunday before
    // the week and adding 4 gives its Thursday.
    sys_days thursday = days - std::chrono::days(isoWeekday) + std::chrono::days(4);
    sys_days firstOfYear(year_month_day(year_month_day(thursday).year(), January, std::chrono::day(1)));
    return static_cast<std::int32_t>((thursday - firstOfYear).count() / 7 + 1);
}

std::optional<system_clock::time_point> Session::GetStoredCohortDate() const
{
    auto ms = corvel::ParseInteger(_storage.GetString(kCohortDay));
    if (!ms)
        return std::nullopt;
    return corvel::FromUnixMilliseconds(*ms);
}

void Session::SetStoredCohortDate(system_clock::time_point moment)
{
    _storage.SetString(kCohortDay, std::to_string(corvel::UnixMilliseconds(moment)));
}

void Session::Initialize(Analytics& analytics)
{
    // A stored count of 0 makes this session 1, which takes the first-session branch.
    _sessionNumber = _storage.GetInt(kSessionNumber) + 1;
    analytics.SetUserProperty("session_number", _sessionNumber);
    auto now = _clock.Now();
    if (_sessionNumber == 1) {
        SetStoredCohortDate(now);
        _retentionDay = 0;
        auto date = LocalDate(now);
        // The difference from 1 January starts at 0, so 1 is added: 1 February gives 31 + 1 = 32.
        auto dayOfYear = (sys_days(date) - sys_days(year_month_day(date.year(), January, std::chrono::day(1)))).count() + 1;
        Params cohort{
            {"cohort_day", static_cast<std::int32_t>(dayOfYear)},
            {"cohort_week", GetIso8601WeekOfYear(date)},
            {"cohort_month", static_cast<std::int32_t>(static_cast<unsigned>(date.month()))},
            {"cohort_year", static_cast<std::int32_t>(static_cast<int>(date.year()))},
            {"cohort_date", fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                        static_cast<unsigned>(date.day()))},
        };
        analytics.TrackEvent("session", "first", cohort, std::nullopt);
        // The user properties get the same cohort values as the event, along with the session
        // number and retention day.
        analytics.SetUserPropertiesBulk(analytics.WithSession(cohort));
    } else {
        auto cohort = GetStoredCohortDate();
        if (!cohort) {
            engine::Log::Warning("the stored cohort moment is missing or unreadable; it starts now");
            SetStoredCohortDate(now);
            cohort = now;
        }
        // Both dates are local, so the count is whole calendar days; a clock set back counts as day 0.
        auto days = (sys_days(LocalDate(now)) - sys_days(LocalDate(*cohort))).count();
        // A first session at 23:50 and a second at 00:10 the next day give day 1, though only 20
        // minutes passed.
        _retentionDay = static_cast<std::int32_t>(std::max<long>(days, 0));
    }
    analytics.TrackEvent("session", "started", std::nullopt, std::nullopt);
    // Written last, so if Initialize is cut short before this point, the next start uses the same
    // session number again.
    _storage.SetInt(kSessionNumber, _sessionNumber);
}

} // namespace mibble::analytics
