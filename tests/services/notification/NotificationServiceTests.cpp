/*
 * Drives NotificationService from the permission request to the reminders handed to the device,
 * with a fixed local time and texts that each test can change. The device's state lives in the
 * fixture, outside the fake notifications object that the service creates, so it outlasts a
 * service and can be checked after a restart. Permission answers and reminder writing both take
 * engine frames, so a test must run frames before it looks at the result.
 */
#include "../support/SavedData.h"
#include "engine/app/Engine.h"
#include "platform/clock/Clocks.h"
#include "services/notification/NotificationService.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services::notification;
using namespace std::chrono;
using Flag = ReminderDayOfWeekFlag;

namespace {

// Wednesday 6 January 2027.
constexpr local_days kWednesday = local_days { year { 2027 } / January / 6 };

// Stands for what the operating system keeps while the app is not running. Restart tests reset
// initialized by hand, because a new process would have to set up notifications again.
struct Device {
    int made = 0;
    int cancels = 0;
    bool initialized = false;
    int pendingFrames = 2;
    engine::NotificationPermission answer = engine::NotificationPermission::Allowed;
    std::optional<engine::OpenedNotification> openedFrom;
    std::vector<engine::ScheduledNotification> scheduled;
};

struct FakeNotifications final : engine::INotifications {
    explicit FakeNotifications(Device& device)
        : device(device)
    {
        ++device.made;
    }
    void Initialize(const engine::NotificationChannel& channel) override
    {
        EXPECT_EQ(channel.id, "GameNotificationsChannel");
        device.initialized = true;
    }
    bool Initialized() const override { return device.initialized; }
    void RequestPermission() override { pending = device.pendingFrames; }
    // After a request the first pendingFrames calls answer Pending and the later ones give the
    // real answer: with 2, the third call decides. The counter may run below zero without harm to
    // the answer.
    engine::NotificationPermission Permission() override { return pending-- > 0 ? engine::NotificationPermission::Pending : device.answer; }
    int Schedule(const engine::ScheduledNotification& notification) override
    {
        device.scheduled.push_back(notification);
        // Ids count from 1 and begin again at 1 after CancelAll, because they follow the size of
        // the list.
        return static_cast<int>(device.scheduled.size());
    }
    void CancelAll() override
    {
        ++device.cancels;
        device.scheduled.clear();
    }
    // Taking the opened notification empties it, so a second call finds nothing and one press
    // cannot be reported twice.
    std::optional<engine::OpenedNotification> TakeOpenedFrom() override { return std::exchange(device.openedFrom, std::nullopt); }

    Device& device;
    int pending = 0;
};

struct Event {
    std::string category, action;
    engine::json::Value parameters;
};

struct NotificationServiceTest : ::testing::Test {
    std::unique_ptr<NotificationService> Start()
    {
        // The lambdas read texts and now from the fixture at each call, so a test may change them
        // before or after the start. Any key but RemoteKey gets an empty string.
        auto service = std::make_unique<NotificationService>(
            NotificationServiceParts {
                [this] { return std::make_unique<FakeNotifications>(device); },
                [this](const std::string& key) { return key == NotificationService::RemoteKey ? texts : std::string(); },
                [this](const std::string& category, const std::string& action, const engine::json::Value& parameters) {
                    events.push_back({ category, action, parameters });
                },
                [this] { return now; },
            },
            *data.saving);
        service->Bootstrap();
        return service;
    }
    bool Grant(NotificationService& service)
    {
        auto request = service.RequestPermissions();
        // Ten frames leave room for the two pending answers. The bound makes a request that never
        // ends fail the check below instead of hanging the test.
        for (int frame = 0; frame < 10 && !request.Done(); ++frame)
            engine.Frame(0.1);
        EXPECT_TRUE(request.Done());
        return request.Result();
    }
    // Reminders are written one a frame.
    void Settle()
    {
        // At most seven reminders can be waiting, one for each day of the week, so twenty frames
        // are enough to write them all.
        for (int frame = 0; frame < 20; ++frame)
            engine.Frame(0.1);
    }
    std::vector<std::pair<std::string, local_seconds>> Scheduled() const
    {
        std::vector<std::pair<std::string, local_seconds>> list;
        for (const auto& n : device.scheduled)
            list.emplace_back(n.title + "/" + n.body, n.delivery);
        return list;
    }

    fixtures::SavedData data;
    platform::VirtualClock clock { {} };
    engine::Engine engine { clock, nullptr, nullptr };
    Device device;
    std::vector<Event> events;
    std::string texts = R"([{"Title":"A","Text":"a"},{"Title":"B","Text":"b"}])";
    // Wednesday at 18:00: a morning time chosen for Wednesday has already gone, while an evening
    // one may still come the same day.
    local_seconds now = kWednesday + hours { 18 };
};

} // namespace

TEST_F(NotificationServiceTest, OneWeeklyReminderPerChosenDayWithTextsInTurn)
{
    auto service = Start();
    ASSERT_TRUE(Grant(*service));
    // Reminders are made in week order from Sunday, not in order of delivery, and the texts
    // alternate in that same order. Friday is therefore last and gets B, though it is delivered
    // first, two days from now.
    service->CreateNotifications({ Flag::Sunday | Flag::Monday | Flag::Wednesday | Flag::Friday, kWednesday + hours { 9 } });
    Settle();
    EXPECT_EQ(Scheduled(),
        (std::vector<std::pair<std::string, local_seconds>> {
            { "A/a", kWednesday + days { 4 } + hours { 9 } },
            { "B/b", kWednesday + days { 5 } + hours { 9 } },
            { "A/a", kWednesday + days { 7 } + hours { 9 } }, // 09:00 today has gone
            { "B/b", kWednesday + days { 2 } + hours { 9 } },
        }));
    EXPECT_EQ(device.scheduled[0].smallIcon, "icon_small");
    EXPECT_EQ(device.scheduled[0].largeIcon, "icon_large");

    // A new choice replaces the earlier set of four, and the texts start again from the first one.
    service->CreateNotifications({ Flag::Tuesday, kWednesday + hours { 7 } + minutes { 45 } });
    Settle();
    EXPECT_EQ(Scheduled(),
        (std::vector<std::pair<std::string, local_seconds>> { { "A/a", kWednesday + days { 6 } + hours { 7 } + minutes { 45 } } }));

    // Chosen again before the first set is written: only the last choice stays.
    service->CreateNotifications({ Flag::Sunday | Flag::Monday, kWednesday + hours { 9 } });
    service->CreateNotifications({ Flag::Friday, kWednesday + hours { 10 } });
    Settle();
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<std::string, local_seconds>> { { "A/a", kWednesday + days { 2 } + hours { 10 } } }));
}

TEST_F(NotificationServiceTest, RemindersNotYetWrittenAreWrittenWhenTheAppGoes)
{
    auto service = Start();
    ASSERT_TRUE(Grant(*service));
    service->CreateNotifications({ Flag::Monday | Flag::Friday, kWednesday + hours { 9 } });
    engine.Frame(0.1);
    // One frame is too few for two reminders, so destroying the service has to write what is left.
    // Without that, closing the app soon after choosing would lose reminders.
    service.reset();
    EXPECT_EQ(Scheduled(),
        (std::vector<std::pair<std::string, local_seconds>> { { "A/a", kWednesday + days { 5 } + hours { 9 } },
            { "B/b", kWednesday + days { 2 } + hours { 9 } } }));
}

TEST_F(NotificationServiceTest, TimeOfDayComesNextWithinAWeek)
{
    auto service = Start();
    struct Case {
        Flag day;
        local_seconds time;
        local_seconds expected;
    };
    // With now at Wednesday 18:00, 20:15 is still today, but 18:00 exactly counts as gone and
    // moves a full week. The Tuesday case passes a date 30 days back: only its time of day is
    // used, giving the coming Tuesday at 09:00.
    const Case cases[] = {
        { Flag::Wednesday, kWednesday + hours { 20 } + minutes { 15 }, kWednesday + hours { 20 } + minutes { 15 } },
        { Flag::Wednesday, kWednesday + hours { 18 }, kWednesday + days { 7 } + hours { 18 } },
        { Flag::Thursday, kWednesday + hours { 6 }, kWednesday + days { 1 } + hours { 6 } },
        { Flag::Tuesday, kWednesday - days { 30 } + hours { 9 }, kWednesday + days { 6 } + hours { 9 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(service->GetTime(c.time, c.day), c.expected) << static_cast<int>(c.day);
}

TEST_F(NotificationServiceTest, NoTextsOrNoDaysScheduleNothing)
{
    // Besides missing texts, this covers an empty list, text that is not JSON, and a single object
    // where a list is expected. Permission is granted each time, so a refusal cannot be the reason
    // that nothing is scheduled.
    for (std::string remote : { "", "[]", "not json", R"({"Title":"A"})" }) {
        texts = remote;
        auto service = Start();
        ASSERT_TRUE(Grant(*service));
        service->CreateNotifications({ Flag::Monday | Flag::Friday, kWednesday + hours { 9 } });
        Settle();
        EXPECT_TRUE(device.scheduled.empty()) << remote;
    }
    // A usable text is put back, so the empty choice of days is now the only reason to schedule
    // nothing.
    texts = R"([{"Title":"A","Text":"a"}])";
    auto service = Start();
    ASSERT_TRUE(Grant(*service));
    service->CreateNotifications({ Flag::None, kWednesday + hours { 9 } });
    Settle();
    EXPECT_TRUE(device.scheduled.empty());
}

TEST_F(NotificationServiceTest, LaterStartCancelsRemindersAndReportsTheOneThatOpenedIt)
{
    {
        auto service = Start();
        ASSERT_TRUE(Grant(*service));
        service->CreateNotifications({ Flag::Monday, kWednesday + hours { 9 } });
        Settle();
    }
    data.Restart();
    device.initialized = false;
    // Id 1 is the one the fake gave to the only reminder of the first run.
    device.openedFrom = engine::OpenedNotification { 1 };
    // Cancels made during the first run are left out, so the check below can pass only if the
    // later start cancels by itself.
    int cancelsBefore = device.cancels;

    auto service = Start();
    // Initialize follows the Bootstrap inside Start. Expecting exactly one event also catches a
    // press reported by both calls.
    service->Initialize();
    EXPECT_GT(device.cancels, cancelsBefore);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "notification");
    EXPECT_EQ(events[0].action, "app_open");
    EXPECT_EQ(events[0].parameters, (engine::json::Value { { "notification_id", 1 }, { "is_remote", true } }));
}

TEST_F(NotificationServiceTest, DeclinedPermissionIsKeptAndNothingIsScheduled)
{
    device.answer = engine::NotificationPermission::Denied;
    {
        auto service = Start();
        // Bootstrap alone creates no notifications object while permission has never been asked
        // for. It is made and initialized by the request, even when the answer is no.
        EXPECT_EQ(device.made, 0);
        EXPECT_FALSE(Grant(*service));
        EXPECT_TRUE(device.initialized);
    }
    data.Restart();
    device.initialized = false;
    auto service = Start();
    // The refusal was saved, so a later start leaves the device's notifications uninitialized.
    EXPECT_FALSE(device.initialized);
    service->CreateNotifications({ Flag::Monday, kWednesday + hours { 9 } });
    Settle();
    EXPECT_TRUE(device.scheduled.empty());
}
