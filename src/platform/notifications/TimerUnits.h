// The text of the user units that bring a reminder back every week: a timer, and the service it starts, which runs
// the app's own executable with the reminder's id and nothing else of it.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace mibble::platform {

struct ReminderCommand {
    std::filesystem::path executable; // absolute
    std::filesystem::path dataDir;
};

// Throws std::invalid_argument for a path that no unit file can hold: relative, with a control character, or a
// program path with a quote or a backslash.
std::string ReminderServiceUnit(const ReminderCommand& command, int id);
// Fires once, at `delivery` local time.
std::string ReminderTimerUnit(std::chrono::local_seconds delivery, const std::string& serviceName);

} // namespace mibble::platform
