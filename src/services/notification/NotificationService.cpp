/*
 * Keeps the device's scheduled reminders in step with the parent's latest choice. A start reads
 * the saved permission and the remote texts; RequestPermissions asks the device, saves the answer
 * and prepares the manager. CreateNotifications then only fills _pending and sets _cancelFirst,
 * and WritePending carries that out over the following frames. Creating and cancelling do nothing
 * until the manager is initialised, and failures of the device calls that cancel or schedule are
 * logged and not passed on.
 */
#include "services/notification/NotificationService.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <fmt/format.h>
#include <utility>

namespace mibble::services::notification {

using namespace std::chrono;

namespace {
constexpr const char* kPermissionKey = "notificationPermission";
const engine::NotificationChannel kChannel { "GameNotificationsChannel", "Notifications", "Generic notifications" };

std::string DateText(local_seconds time)
{
    auto day = floor<days>(time);
    year_month_day date(day);
    hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count());
}
// Logged as it is made.
engine::ScheduledNotification Reminder(const std::string& title, const std::string& body, local_seconds deliveryTime)
{
    engine::Log::Info("<color=blue>NotificationService:</color> Notification with:\n\t<b>title</b>: {}\n\t<b>body</b>: {}\n\t<b>set to date</b>: {}",
        title, body, DateText(deliveryTime));
    return { title, body, deliveryTime, "icon_small", "icon_large" };
}
} // namespace

NotificationService::NotificationService(NotificationServiceParts parts, saving::ISavingService& savingService)
    : _parts(std::move(parts))
    , _savingService(savingService)
{
}

NotificationService::~NotificationService()
{
    // The cancel comes before the writes, since the other way round it would remove the reminders
    // just scheduled. Both are work that WritePending had not reached yet.
    if (std::exchange(_cancelFirst, false))
        CancelAllNotifications();
    for (const auto& reminder : _pending)
        Schedule(reminder);
}

void NotificationService::Log(const std::string& message) { engine::Log::Info("<color=blue>NotificationService:</color> {}", message); }

void NotificationService::Initialize()
{
    // Reminders last until the next start: with the permission given, a start cancels what was scheduled.
    if (GetNotificationPermission()) {
        // CancelAllNotifications returns early while the manager is not initialised, so this has
        // to come first.
        InitNotificationManager();
        CancelAllNotifications();
    }
}

void NotificationService::Bootstrap()
{
    Initialize();
    GetRemoteText();
}

bool NotificationService::GetNotificationPermission()
{
    // The pointer is kept so that RequestPermissions can write its answer into the same saved item
    // that the next start reads.
    _permissionContainer = &_savingService.GetPackage<bool>(kPermissionKey, false);
    return _permissionContainer->Item;
}

// Made on first use: when the saved permission is false, a start creates no manager, and the first
// call to RequestPermissions does.
engine::INotifications& NotificationService::Manager()
{
    if (!_notificationManager)
        _notificationManager = _parts.makeManager();
    return *_notificationManager;
}

void NotificationService::InitNotificationManager()
{
    auto& manager = Manager();
    // Both Initialize and RequestPermissions lead here. The check keeps the channel from being set
    // up twice.
    if (manager.Initialized())
        return;
    manager.Initialize(kChannel);
    // A reminder whose files fail costs that reminder, never the screen that set it.
    try {
        if (auto opened = manager.TakeOpenedFrom()) {
            Log("Entered by notification");
            auto parameters = engine::json::Value::object();
            if (opened->id)
                parameters["notification_id"] = *opened->id;
            parameters["is_remote"] = true;
            _parts.trackEvent("notification", "app_open", parameters);
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("<color=blue>NotificationService:</color> the opened reminder cannot be read: {}", error.what());
    }
}

void NotificationService::GetRemoteText()
{
    try {
        _textList = engine::json::FromText<std::vector<NotificationTextItem>>(_parts.remoteText(RemoteKey));
    } catch (const std::exception& error) {
        engine::Log::Warning("the reminder texts do not read: {}", error.what());
        // With an empty list, a later CreateNotifications still cancels the old reminders but adds
        // none.
        _textList.clear();
    }
}

void NotificationService::CancelAllNotifications()
{
    if (!_notificationManager || !_notificationManager->Initialized())
        return;
    try {
        _notificationManager->CancelAll();
    } catch (const std::exception& error) {
        engine::Log::Warning("<color=blue>NotificationService:</color> the reminders were not cancelled: {}", error.what());
    }
}

engine::Task<bool> NotificationService::RequestPermissions()
{
    auto& manager = Manager();
    manager.RequestPermission();
    // The answer is polled once a frame, so the wait never blocks the frame thread while the user
    // decides.
    while (manager.Permission() == engine::NotificationPermission::Pending)
        co_await engine::NextFrame();
    bool allowed = manager.Permission() == engine::NotificationPermission::Allowed;
    // The saved item may not have been fetched yet if no start has run before this request.
    if (!_permissionContainer)
        GetNotificationPermission();
    _permissionContainer->Item = allowed;
    // Runs after a refusal too, so the manager is initialised whatever the answer was.
    InitNotificationManager();
    co_return allowed;
}

void NotificationService::CreateNotifications(ReminderData data)
{
    if (!_notificationManager || !_notificationManager->Initialized())
        return;
    _pending.clear();
    // Set even when no weekday is chosen: the old reminders then go and nothing takes their place.
    _cancelFirst = true;
    if (_textList.empty())
        Log("No reminder texts, so no reminders");
    static constexpr ReminderDayOfWeekFlag kFlagOrder[] = {
        ReminderDayOfWeekFlag::Sunday,
        ReminderDayOfWeekFlag::Monday,
        ReminderDayOfWeekFlag::Tuesday,
        ReminderDayOfWeekFlag::Wednesday,
        ReminderDayOfWeekFlag::Thursday,
        ReminderDayOfWeekFlag::Friday,
        ReminderDayOfWeekFlag::Saturday,
    };
    std::size_t index = 0;
    for (auto day : kFlagOrder) {
        if (_textList.empty() || !HasFlag(data.DayOfWeekFlag, day))
            continue;
        // The index grows only for chosen days, so texts rotate without gaps. With two texts and
        // Monday, Wednesday and Friday chosen, the days get texts 0, 1 and 0.
        const auto& text = _textList[index++ % _textList.size()];
        _pending.push_back(Reminder(text.Title, text.Text, GetTime(data.Time, day)));
    }
    // A running loop looks at _pending and _cancelFirst again after each frame and so picks up the
    // new choice. A second loop would write two reminders a frame.
    if (!_writing)
        _tasks.Start(WritePending(this));
}

// One reminder is a few synced files: a week of them written in the frame they were chosen in took 15-20 ms. They
// are written on the frame thread, whose other file operations another thread would race.
engine::Task<> NotificationService::WritePending(NotificationService* self)
{
    self->_writing = true;
    while (self->_cancelFirst || !self->_pending.empty()) {
        // The cancel takes a round of its own: three reminders need four rounds. A new choice made
        // halfway sets the flag again, so reminders already written from the older choice are
        // cancelled before the new ones are written.
        if (std::exchange(self->_cancelFirst, false)) {
            self->CancelAllNotifications();
        } else {
            // Taken off the queue before it is scheduled, so the destructor writes only what is
            // still waiting.
            auto reminder = std::move(self->_pending.front());
            self->_pending.pop_front();
            self->Schedule(reminder);
        }
        co_await engine::NextFrame();
    }
    self->_writing = false;
}

local_seconds NotificationService::GetTime(local_seconds time, ReminderDayOfWeekFlag day) const
{
    auto now = _parts.localNow();
    auto today = floor<days>(now);
    int d = Constants::WeekDays::WeekDaysConversionPairs.at(day);
    int w = static_cast<int>(weekday(today).c_encoding());
    hh_mm_ss timeOfDay(floor<seconds>(time - floor<days>(time)));
    // The table counts from Monday as 0, while c_encoding counts from Sunday as 0. Adding 8 lines
    // the two up and keeps the sum positive: from Saturday (6) to Monday (0) gives 2 days, and
    // from Sunday (0) to Sunday (6) gives 14 % 7, which is today.
    local_seconds delivery = today + days((d - w + 8) % 7) + timeOfDay.hours() + timeOfDay.minutes();
    // A time already gone today would be shown at once; its first showing is a week on.
    if (delivery <= now)
        delivery += days(7);
    return delivery;
}

void NotificationService::CreateNotification(const std::string& title, const std::string& body, local_seconds deliveryTime)
{
    if (!_notificationManager || !_notificationManager->Initialized())
        return;
    Schedule(Reminder(title, body, deliveryTime));
}

// Needs an existing manager. Callers check for it first, and _pending is filled only after the
// same check. A failure costs this one reminder, and the rest still go out.
void NotificationService::Schedule(const engine::ScheduledNotification& reminder)
{
    try {
        _notificationManager->Schedule(reminder);
    } catch (const std::exception& error) {
        engine::Log::Error("<color=blue>NotificationService:</color> the reminder was not scheduled: {}", error.what());
    }
}

} // namespace mibble::services::notification
