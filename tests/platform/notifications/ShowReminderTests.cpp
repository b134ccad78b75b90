/*
 * Puts a stored reminder on screen through a real dunst and checks how each ending is reported and
 * what is left in the store and on the desktop. ShowReminder holds the test thread until it has an
 * outcome, so a second thread watches the daemon and presses the reminder. The two threads share
 * the desktop and the atomic flag seen.
 */
#include "../TempFolder.h"
#include "PrivateDesktop.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/notifications/ReminderStore.h"
#include "platform/notifications/ShowReminder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace mibble;
using namespace std::chrono_literals;

namespace {

struct ShowReminderTest : ::testing::Test {
    ShowReminderTest() { store.Write(3, { "Mibble misses you", "Shall we find the letter B?", "icon_large" }); }

    // Watches the daemon from beside the waiting reminder; presses it once it is on screen when asked to.
    std::thread Watch(bool press)
    {
        return std::thread([this, press] {
            // Gives up after 200 looks with 20 ms between them, so at least four seconds.
            for (int tries = 0; tries < 200 && desktop.Count() != 1; ++tries)
                std::this_thread::sleep_for(20ms);
            // Counted afresh, because the loop also ends when its tries run out.
            seen = desktop.Count() == 1;
            if (press)
                desktop.Press();
        });
    }

    platform::ReminderOutcome ShowWatched(bool press, std::chrono::milliseconds wait)
    {
        auto watcher = Watch(press);
        auto outcome = platform::ShowReminder(data.Path(), 3, wait);
        // Joined before returning, so that seen is final when the test reads it.
        watcher.join();
        return outcome;
    }

    // Declared first, so the private display and bus are in the environment before the other
    // members are built.
    fixtures::PrivateDesktop desktop;
    fixtures::TempFolder data;
    platform::PosixFileSystem files;
    platform::ReminderStore store { files, data.Path() };
    std::atomic<bool> seen = false;
};

} // namespace

TEST_F(ShowReminderTest, PressedReminderOpensTheApp)
{
    EXPECT_EQ(ShowWatched(true, 20s), platform::ReminderOutcome::Opened);
    EXPECT_TRUE(seen);
    EXPECT_EQ(store.TakeOpened(), 3);
}

TEST_F(ShowReminderTest, UnansweredReminderIsWithdrawn)
{
    EXPECT_EQ(ShowWatched(false, 1500ms), platform::ReminderOutcome::NotOpened);
    EXPECT_TRUE(seen);
    EXPECT_EQ(desktop.Count(), 0);
    EXPECT_FALSE(store.TakeOpened());
    EXPECT_NE(desktop.History().find("Shall we find the letter B?"), std::string::npos) << desktop.History();
}

TEST_F(ShowReminderTest, CancelledReminderShowsNothing)
{
    // The fixture stored only reminder 3, so 4 stands for one cancelled before its time.
    EXPECT_EQ(platform::ShowReminder(data.Path(), 4, 1s), platform::ReminderOutcome::NotOpened);
    EXPECT_EQ(desktop.Count(), 0);
}
