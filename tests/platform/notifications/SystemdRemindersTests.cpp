/*
 * Runs SystemdReminders on real files in a temporary folder, with a fake in place of the user's
 * service manager. Scheduling leaves unit files in one folder and the reminder's text in a store
 * under the data folder, while the fake records the commands. The tests compare these three to see
 * that text, numbering and clean-up stay apart for each data folder.
 */
#include "../TempFolder.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/notifications/ReminderStore.h"
#include "platform/notifications/SystemdReminders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace mibble;
using namespace std::chrono;
using Calls = std::vector<std::vector<std::string>>;

namespace {

struct FakeUserManager final : platform::IUserManager {
    int Systemctl(const std::vector<std::string>& arguments) override
    {
        // Recorded before the answer is chosen, so a refused command is in the list too.
        calls.push_back(arguments);
        return arguments.front() == refuse ? 1 : 0;
    }
    Calls calls;
    std::string refuse;
};

std::string FileText(const std::filesystem::path& path)
{
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

struct SystemdRemindersTest : ::testing::Test {
    // Objects made here share the file system, the manager and the units folder; only the data
    // folder tells their reminders apart.
    platform::SystemdReminders Reminders(const std::string& dataName)
    {
        return platform::SystemdReminders(files, manager, { "/usr/bin/mibble", folder / dataName }, folder / "units");
    }
    std::vector<std::string> Units()
    {
        std::vector<std::string> names;
        for (const auto& entry : files.List(folder / "units"))
            names.push_back(entry.filename().string());
        return names;
    }
    engine::ScheduledNotification Notice(std::string title, std::string body)
    {
        // Both icons are given so that a test can see which one is stored: the large one.
        return { std::move(title), std::move(body), local_days { year { 2027 } / January / 6 } + hours { 9 }, "icon_small", "icon_large" };
    }

    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    FakeUserManager manager;
};

} // namespace

TEST_F(SystemdRemindersTest, RemoteTextStaysOutOfUnitsAndCommands)
{
    auto reminders = Reminders("data");
    // Placed in a unit as it is, the line breaks would open a second [Service] section with its
    // own ExecStart.
    const std::string hostile = "Hi\n[Service]\nExecStart=/bin/sh -c \"$(rm -rf ~)\" %h";
    EXPECT_EQ(reminders.Schedule(Notice(hostile, hostile + " body")), 1);
    EXPECT_EQ(reminders.Schedule(Notice("Play", "Time to play")), 2);

    auto units = Units();
    // Two reminders, each with a service and a timer.
    ASSERT_EQ(units.size(), 4u);
    for (const auto& unit : units)
        EXPECT_EQ(FileText(folder / "units" / unit).find("rm -rf"), std::string::npos) << unit;
    for (const auto& call : manager.calls)
        for (const auto& argument : call)
            EXPECT_EQ(argument.find("rm -rf"), std::string::npos);
    // The names come in sorted order: service 1, timer 1, service 2, timer 2. The timers are
    // therefore at 1 and 3.
    const std::string timer = units[1];
    ASSERT_TRUE(timer.ends_with("-1.timer")) << timer;
    // The reload has to come before enable, or the manager would not know the unit just written.
    EXPECT_EQ(
        manager.calls, (Calls { { "daemon-reload" }, { "enable", "--now", timer }, { "daemon-reload" }, { "enable", "--now", units[3] } }));

    // The text reaches the reminder through the store, unchanged down to its line breaks.
    platform::ReminderStore store(files, folder / "data");
    auto stored = store.Read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->title, hostile);
    EXPECT_EQ(stored->body, hostile + " body");
    EXPECT_EQ(stored->icon, "icon_large");
}

TEST_F(SystemdRemindersTest, CancelAllTakesOnlyThisDataFoldersReminders)
{
    auto mine = Reminders("data");
    auto theirs = Reminders("other data");
    mine.Schedule(Notice("A", "a"));
    mine.Schedule(Notice("B", "b"));
    theirs.Schedule(Notice("C", "c"));
    std::ofstream(folder / "units" / "unrelated.timer") << "[Timer]\n";
    // Forgets the commands of the three Schedule calls, so the counts below belong to CancelAll
    // alone.
    manager.calls.clear();

    mine.CancelAll();
    auto units = Units();
    // Seven files were there: two for each of three reminders and the unrelated timer. Cancelling
    // A and B takes four.
    EXPECT_EQ(units.size(), 3u);
    EXPECT_EQ(manager.calls.size(), 3u);
    EXPECT_EQ(manager.calls.back(), std::vector<std::string> { "daemon-reload" });
    platform::ReminderStore store(files, folder / "data");
    EXPECT_FALSE(store.Read(1));
    // With its store empty this data folder numbers from 1 again, though the other folder still
    // has a reminder 1.
    EXPECT_EQ(mine.Schedule(Notice("D", "d")), 1);
    EXPECT_TRUE(platform::ReminderStore(files, folder / "other data").Read(1));
}

TEST_F(SystemdRemindersTest, NoServiceManagerMeansNotAllowed)
{
    auto reminders = Reminders("data");
    EXPECT_EQ(reminders.Permission(), engine::NotificationPermission::Allowed);
    manager.refuse = "show-environment";
    // The permission is asked for anew here; the earlier answer was Allowed.
    reminders.RequestPermission();
    EXPECT_EQ(reminders.Permission(), engine::NotificationPermission::Denied);
}

TEST_F(SystemdRemindersTest, RefusedTimerLeavesNoUnitBehind)
{
    auto reminders = Reminders("data");
    // The reload still succeeds, so the failure comes when the unit files are already written and
    // must be taken away again.
    manager.refuse = "enable";
    EXPECT_THROW(reminders.Schedule(Notice("A", "a")), std::runtime_error);
    EXPECT_TRUE(Units().empty());
}

TEST_F(SystemdRemindersTest, OpenedReminderIsReportedOnce)
{
    auto reminders = Reminders("data");
    EXPECT_FALSE(reminders.TakeOpenedFrom());
    // Marked through a separate store object, so the news can only travel through the data
    // folder's files.
    platform::ReminderStore(files, folder / "data").MarkOpened(2);
    auto opened = reminders.TakeOpenedFrom();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->id, 2);
    EXPECT_FALSE(reminders.TakeOpenedFrom());
}
