#include "services/notification/NotificationService.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <fmt/format.h>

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
} // namespace

NotificationService::NotificationService(NotificationServiceParts parts, saving::ISavingService& savingService)
    : _parts(std::move(parts))
    , _savingService(savingService)
{
}

void NotificationService::Log(const std::string& message) { engine::Log::Info("<color=blue>NotificationService:</color> {}", message); }

void NotificationService::Initialize()
{
    // Reminders last until the next start: with the permission given, a start cancels what was scheduled.
    if (GetNotificationPermission()) {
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
    _permissionContainer = &_savingService.GetPackage<bool>(kPermissionKey, false);
    return _permissionContainer->Item;
}

engine::INotifications& NotificationService::Manager()
{
    if (!_notificationManager)
        _notificationManager = _parts.makeManager();
    return *_notificationManager;
}

void NotificationService::InitNotificationManager()
{
    auto& manager = Manager();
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
    while (manager.Permission() == engine::NotificationPermission::Pending)
        co_await engine::NextFrame();
    bool allowed = manager.Permission() == engine::NotificationPermission::Allowed;
    if (!_permissionContainer)
        GetNotificationPermission();
    _permissionContainer->Item = allowed;
    InitNotificationManager();
    co_return allowed;
}

void NotificationService::CreateNotifications(ReminderData data)
{
    CancelAllNotifications();
    if (_textList.empty()) {
        Log("No reminder texts, so no reminders");
        return;
    }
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
        if (!HasFlag(data.DayOfWeekFlag, day))
            continue;
        const auto& text = _textList[index++ % _textList.size()];
        CreateNotification(text.Title, text.Text, GetTime(data.Time, day));
    }
}

local_seconds NotificationService::GetTime(local_seconds time, ReminderDayOfWeekFlag day) const
{
    auto now = _parts.localNow();
    auto today = floor<days>(now);
    int d = Constants::WeekDays::WeekDaysConversionPairs.at(day);
    int w = static_cast<int>(weekday(today).c_encoding());
    hh_mm_ss timeOfDay(floor<seconds>(time - floor<days>(time)));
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
    Log("Notification with:\n\t<b>title</b>: " + title + "\n\t<b>body</b>: " + body + "\n\t<b>set to date</b>: " + DateText(deliveryTime));
    try {
        _notificationManager->Schedule({ title, body, deliveryTime, "icon_small", "icon_large" });
    } catch (const std::exception& error) {
        engine::Log::Error("<color=blue>NotificationService:</color> the reminder was not scheduled: {}", error.what());
    }
}

} // namespace mibble::services::notification
