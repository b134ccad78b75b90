#include "platform/notifications/TimerUnits.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace mibble::platform {

namespace {

void RefuseControlCharacters(const std::string& text)
{
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw std::invalid_argument("a reminder cannot run with a control character in " + text);
}

// The program of an ExecStart line takes no variables and refuses quotes and backslashes outright.
std::string ExecProgram(const std::string& path)
{
    RefuseControlCharacters(path);
    if (path.find_first_of("\\\"") != std::string::npos)
        throw std::invalid_argument("a reminder cannot run a program whose path holds a quote or a backslash: " + path);
    std::string quoted = "\"";
    for (char c : path)
        quoted += c == '%' ? std::string("%%") : std::string(1, c);
    return quoted + "\"";
}

// An argument of an ExecStart line: quoted, with escapes, and with specifiers and variables made literal.
std::string ExecArgument(const std::string& word)
{
    RefuseControlCharacters(word);
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        else if (c == '%' || c == '$')
            quoted += c;
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

std::string ReminderServiceUnit(const ReminderCommand& command, int id)
{
    if (!command.executable.is_absolute() || !command.dataDir.is_absolute())
        throw std::invalid_argument(
            "a reminder needs absolute paths, not " + command.executable.string() + " and " + command.dataDir.string());
    return fmt::format("[Unit]\nDescription=Mibble reminder\n\n[Service]\nExecStart={} {} {} {} {}\n",
        ExecProgram(command.executable.string()), ExecArgument("--data-dir"), ExecArgument(command.dataDir.string()),
        ExecArgument("--notify"), ExecArgument(std::to_string(id)));
}

std::string ReminderTimerUnit(std::chrono::local_seconds delivery, const std::string& serviceName)
{
    // One date and time: the reminder comes once and does not repeat.
    auto day = std::chrono::floor<std::chrono::days>(delivery);
    std::chrono::year_month_day date(day);
    std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(delivery - day));
    return fmt::format("[Unit]\nDescription=Mibble reminder\n\n[Timer]\nOnCalendar={:04}-{:02}-{:02} {:02}:{:02}:{:02}\nAccuracySec=1min\n"
                       "Unit={}\n\n[Install]\nWantedBy=timers.target\n",
        int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
        serviceName);
}

} // namespace mibble::platform
