// The run of the app that a reminder timer starts: `mibble --data-dir DIR --notify ID`.
#pragma once
#include <chrono>
#include <filesystem>

namespace mibble::platform {

enum class ReminderOutcome { Opened, NotOpened };

inline constexpr std::chrono::hours kReminderWait { 1 };

// Shows reminder `id` of the data folder and waits for the user. When it is pressed, the app that the caller
// starts next learns that it was opened from this reminder. A cancelled reminder shows nothing.
// Throws std::runtime_error when there is no notification daemon or the stored reminder is damaged.
ReminderOutcome ShowReminder(const std::filesystem::path& dataDir, int id, std::chrono::milliseconds wait = kReminderWait);

} // namespace mibble::platform
