/*
 * Checks how sessions are numbered and dated, and which parameters and user properties reach the
 * hosted service. StartSession builds a new Analytics over the rig's store, so the session number
 * and cohort moment carry over from one call to the next while the recorder starts empty. Tests
 * move the rig's clock or overwrite stored values between sessions, then read the last event's
 * parameters through Param.
 */
#include "../corvel/Rig.h"
#include "Recorders.h"
#include "corvel/core/Invariant.h"
#include "analytics/core/Analytics.h"
#include "analytics/modules/HostedAnalyticsModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using namespace std::chrono;
using analytics::Analytics;
using analytics::Session;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Starts one session on the rig's clock and keeps what reached the hosted service.
struct Sessions : ::testing::Test {
    void StartSession()
    {
        // Emptied in place, so the module built below refers to the same recorder and the checks
        // see the latest session alone.
        hosted = {};
        analytics = std::make_unique<Analytics>(analytics::Storage(*rig.store), rig.clock);
        module = std::make_unique<analytics::HostedAnalyticsModule>(hosted);
        // The module is attached before Analytics is initialized, because that call starts the
        // session and sends its events; a module attached later would miss them.
        module->Initialize(*analytics);
        analytics->Initialize();
    }
    std::string Param(const std::string& name)
    {
        // Looks at the latest event only. The value may be any type of the variant and is compared
        // as text, so a double of 2.5 gives "2.5"; a missing name gives "absent".
        for (const auto& [key, value] : hosted.lastParameters)
            if (key == name)
                return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
        return "absent";
    }

    fixtures::Rig rig{fixtures::At(2025, 3, 10)};
    fixtures::RecordingHostedSdk hosted;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<analytics::HostedAnalyticsModule> module;
};

} // namespace

TEST_F(Sessions, TheFirstSessionSendsItsCohortAndSetsItAsUserProperties)
{
    StartSession();
    EXPECT_THAT(hosted.events, ElementsAre("session_first", "session_started"));
    EXPECT_EQ(rig.store->GetInt("@TD_ANALYTICS/SESSION_NUMBER"), 1);
    EXPECT_EQ(rig.store->GetString("@TD_ANALYTICS/COHORT_DATE"), std::to_string(corvel::UnixMilliseconds(rig.clock.Now())));
    // 10 March 2025 is day 31 + 28 + 10 = 69 of the year. session_number is expected twice, once
    // ahead of the cohort values and once with retention_day, and the recorder keeps both.
    EXPECT_THAT(hosted.properties, ElementsAre(Pair("session_number", "1"), Pair("cohort_day", "69"), Pair("cohort_week", "11"),
                                               Pair("cohort_month", "3"), Pair("cohort_year", "2025"), Pair("cohort_date", "2025-03-10"),
                                               Pair("session_number", "1"), Pair("retention_day", "0")));
}

TEST_F(Sessions, LaterSessionsCountCalendarDaysFromTheFirst)
{
    StartSession();
    rig.clock.Sleep(86400);
    StartSession();
    // 24 hours and then 25 hours make two days and one hour since the first session, which counts
    // as retention day 2.
    rig.clock.Sleep(86400 + 3600);
    StartSession();
    EXPECT_THAT(hosted.events, ElementsAre("session_started"));
    EXPECT_EQ(Param("session_number"), "3");
    EXPECT_EQ(Param("retention_day"), "2");
}

TEST_F(Sessions, AMissingOrBrokenCohortMomentStartsNowAndAClockSetBackIsDayZero)
{
    rig.store->SetInt("@TD_ANALYTICS/SESSION_NUMBER", 4);
    // Not a number of milliseconds, so the cohort moment is replaced by the current time and the
    // retention day is 0, while the session count still goes on from 4 to 5.
    rig.store->SetString("@TD_ANALYTICS/COHORT_DATE", "yesterday");
    StartSession();
    EXPECT_EQ(Param("session_number"), "5");
    EXPECT_EQ(Param("retention_day"), "0");
    EXPECT_EQ(rig.store->GetString("@TD_ANALYTICS/COHORT_DATE"), std::to_string(corvel::UnixMilliseconds(rig.clock.Now())));

    // A cohort moment three days ahead looks the same as a clock set back; the result is held at 0
    // instead of becoming -3.
    rig.store->SetString("@TD_ANALYTICS/COHORT_DATE", std::to_string(corvel::UnixMilliseconds(rig.clock.Now() + hours(72))));
    StartSession();
    EXPECT_EQ(Param("retention_day"), "0");
}

TEST(IsoWeek, CountsWeeksThatBeginOnMondayWithTheirThursday)
{
    // A week belongs to the year of its Thursday. 31 December 2024 is a Tuesday whose Thursday is
    // 2 January 2025, hence week 1; 3 January 2021 is a Sunday whose Thursday is 31 December 2020,
    // hence week 53.
    const struct {
        year_month_day date;
        int week;
    } cases[] = {
        {2024y / December / 31, 1},
        {2021y / January / 3, 53},
        {2025y / March / 10, 11},
        {2026y / January / 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Session::GetIso8601WeekOfYear(c.date), c.week) << static_cast<int>(c.date.year()) << "-" << static_cast<unsigned>(c.date.month());
}

TEST_F(Sessions, EveryEventCarriesTheSessionOverTheCallersEntries)
{
    StartSession();
    // The caller's 7 must lose to the session's own number, 1.
    analytics->TrackEvent("game", "level_started", corvel::Params{{"session_number", std::int32_t(7)}, {"lvl_step", 2.5f}}, std::nullopt);
    EXPECT_EQ(hosted.events.back(), "game_level_started");
    EXPECT_EQ(Param("session_number"), "1");
    EXPECT_EQ(Param("lvl_step"), "2.5");
    // The float given above arrives as a double. 2.5 is exact in both types, so its text does not
    // change on the way.
    EXPECT_TRUE(std::holds_alternative<double>(hosted.lastParameters[1].second));
}
