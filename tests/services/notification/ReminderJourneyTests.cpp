/*
 * Carries one reminder through the real platform pieces: NotificationService writes a systemd
 * unit, ShowReminder displays the notification on a private desktop, and a second service reports
 * the press. The two runs share only the data folder, so the press has to reach the second one
 * through saved files. The id 1 ties the steps together, appearing in the unit, in the call to
 * ShowReminder and in the final event.
 */
#include "../../platform/notifications/PrivateDesktop.h"
#include "../support/SavedData.h"
#include "engine/app/Engine.h"
#include "platform/clock/Clocks.h"
#include "platform/notifications/ShowReminder.h"
#include "platform/notifications/SystemdReminders.h"
#include "services/notification/NotificationService.h"

#include <gtest/gtest.h>
#include <thread>

using namespace mibble;
using namespace mibble::services::notification;
using namespace std::chrono;

// From the parent's choice to a press on a real notification daemon, and the app that press opens. The timer's
// firing is the service manager's; here the reminder's own run is started by hand with the id the unit holds.
TEST(ReminderJourney, ChosenReminderIsShownAndItsPressReportedByTheNextStart)
{
    fixtures::PrivateDesktop desktop;
    fixtures::SavedData data;
    platform::VirtualClock clock{{}};
    engine::Engine engine{clock, nullptr, nullptr};
    platform::DetachedUserManager manager;
    std::vector<std::string> events;
    // Called once for each run. Both services get the same folder and command, as two starts of
    // one installed app would.
    auto start = [&] {
        auto service = std::make_unique<NotificationService>(
            NotificationServiceParts{
                [&] {
                    // Units go into a folder under the test's own data, not into the user's
                    // systemd directory.
                    return std::make_unique<platform::SystemdReminders>(data.files, manager, platform::ReminderCommand{"/usr/bin/mibble", data.folder.Path()},
                                                                        data.folder / "units");
                },
                [](const std::string&) { return std::string(R"([{"Title":"Mibble is waiting","Text":"Shall we count to five?"}])"); },
                [&](const std::string& category, const std::string& action, const engine::json::Value& parameters) {
                    events.push_back(category + "/" + action + " " + parameters.dump());
                },
                [] { return local_days{year{2027} / January / 6} + hours{18}; },
            },
            *data.saving);
        service->Bootstrap();
        return service;
    };

    auto service = start();
    auto request = service->RequestPermissions();
    // No frame has run yet: here permission is settled within the call itself.
    ASSERT_TRUE(request.Done());
    ASSERT_TRUE(request.Result());
    // Only the time of day matters, so the date part can be the epoch.
    service->CreateNotifications({ReminderDayOfWeekFlag::Thursday, local_days{} + hours{9}});
    // Reminders are written one a frame.
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(0.1);
    auto unit = data.files.ReadText(data.folder / "units" / data.files.List(data.folder / "units").front().filename());
    ASSERT_NE(unit.find(R"("--notify" "1")"), std::string::npos) << unit;
    service.reset();
    data.Restart();

    // ShowReminder holds this thread until the notification is answered or 20 s pass, so the press
    // must come from another one. That thread looks every 20 ms, up to 200 times, and so presses
    // after about 4 s at the latest, well inside the wait.
    std::thread presser([&] {
        for (int tries = 0; tries < 200 && desktop.Count() != 1; ++tries)
            std::this_thread::sleep_for(20ms);
        desktop.Press();
    });
    auto outcome = platform::ShowReminder(data.folder.Path(), 1, 20s);
    // Joined before any check, as destroying a thread that is still joinable ends the program.
    presser.join();
    EXPECT_EQ(outcome, platform::ReminderOutcome::Opened);

    // This start only bootstraps the service, and that is enough to report the press.
    service = start();
    EXPECT_EQ(events, std::vector<std::string>{R"(notification/app_open {"notification_id":1,"is_remote":true})"});
}
