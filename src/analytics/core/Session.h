// The analytics session of the install: its number, and the retention day counted from the first session.
#pragma once
#include "analytics/core/AnalyticsStorage.h"
#include "engine/ports/Clock.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace mibble::analytics {

class Analytics;

class Session {
public:
    static constexpr const char* kSessionNumber = "SESSION_NUMBER";
    static constexpr const char* kCohortDay = "COHORT_DATE";

    Session(Storage storage, engine::IClock& clock) : _storage(storage), _clock(clock) {}

    void Initialize(Analytics& analytics);
    std::int32_t GetSessionNumber() const { return _sessionNumber; }
    std::int32_t GetRetentionDay() const { return _retentionDay; }

    // Absent when none is stored or it is not a number.
    std::optional<std::chrono::system_clock::time_point> GetStoredCohortDate() const;
    void SetStoredCohortDate(std::chrono::system_clock::time_point moment);

    static std::int32_t GetIso8601WeekOfYear(std::chrono::year_month_day date);
    // The calendar date of a moment on this device's clock and time zone.
    static std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point moment);

private:
    Storage _storage;
    engine::IClock& _clock;
    std::int32_t _sessionNumber = 0;
    std::int32_t _retentionDay = 0;
};

} // namespace mibble::analytics
