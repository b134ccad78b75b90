/*
 * Checks the text of the service and timer units made for a reminder. Paths must come through
 * systemd's quoting unchanged or be refused, and the timer must name one exact moment. The last
 * test hands both units to systemd-analyze, which judges them by systemd's own rules.
 */
#include "../TempFolder.h"
#include "platform/notifications/TimerUnits.h"
#include "platform/process/Program.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace mibble;
using namespace std::chrono;

namespace {

// Wednesday 6 January 2027, 09:30 local time.
constexpr local_seconds kWednesdayMorning = local_days { year { 2027 } / January / 6 } + hours { 9 } + minutes { 30 };

void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Gives what follows "ExecStart=", which is 10 characters long, up to the end of that line. The
// unit must contain such a line.
std::string ExecStart(const std::string& unit)
{
    auto start = unit.find("ExecStart=");
    return unit.substr(start + 10, unit.find('\n', start) - start - 10);
}

} // namespace

TEST(TimerUnits, ExecStartKeepsOddPathsLiteral)
{
    struct Case {
        std::string executable, dataDir, expected;
    };
    // systemd expands % and $ even inside quotes, so they are doubled: 100% becomes 100%% and
    // $HOME becomes $$HOME. Quotes and backslashes in the data folder get a backslash before them.
    const Case cases[] = {
        { "/usr/bin/mibble", "/home/ann/.local/share/mibble",
            R"("/usr/bin/mibble" "--data-dir" "/home/ann/.local/share/mibble" "--notify" "7")" },
        { "/opt/my apps/100%/mibble", "/data/$HOME/\"q\"\\x",
            R"("/opt/my apps/100%%/mibble" "--data-dir" "/data/$$HOME/\"q\"\\x" "--notify" "7")" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecStart(platform::ReminderServiceUnit({ c.executable, c.dataDir }, 7)), c.expected) << c.executable;
}

TEST(TimerUnits, RefusesPathsNoUnitCanHold)
{
    // Both paths must be absolute and free of line breaks. A quote or backslash is refused in the
    // program's path only; the data folder may hold them, as the test above shows.
    const platform::ReminderCommand refused[] = {
        { "mibble", "/data" },
        { "/usr/bin/mibble", "data" },
        { "/usr/bin/mib\"ble", "/data" },
        { "/usr/bin/mib\\ble", "/data" },
        { "/usr/bin/mibble", "/da\nta" },
    };
    for (const auto& command : refused)
        EXPECT_THROW(platform::ReminderServiceUnit(command, 1), std::invalid_argument) << command.executable << command.dataDir;
}

TEST(TimerUnits, TimerFiresOnceAtItsDateAndTime)
{
    auto timer = platform::ReminderTimerUnit(kWednesdayMorning, "r-1.service");
    // A full date with its year comes round once. The line break in the search shows that nothing
    // follows the seconds.
    EXPECT_NE(timer.find("OnCalendar=2027-01-06 09:30:00\n"), std::string::npos) << timer;
    EXPECT_NE(timer.find("Unit=r-1.service\n"), std::string::npos);
    EXPECT_NE(timer.find("WantedBy=timers.target\n"), std::string::npos);
}

TEST(TimerUnits, PassTheServiceManagersOwnCheck)
{
    fixtures::TempFolder folder;
    auto program = folder / "my apps 100%";
    std::filesystem::create_directories(program);
    // The check wants the program to exist and be executable, so a link to a harmless one stands
    // at the odd path.
    std::filesystem::create_symlink("/bin/true", program / "mibble");
    WriteFile(folder / "r-1.service", platform::ReminderServiceUnit({ program / "mibble", folder / "data $HOME %h" }, 1));
    WriteFile(folder / "r-1.timer", platform::ReminderTimerUnit(kWednesdayMorning, "r-1.service"));
    EXPECT_EQ(platform::RunProgram({ "systemd-analyze", "verify", (folder / "r-1.timer").string(), (folder / "r-1.service").string() }), 0);
}
