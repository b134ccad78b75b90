// Schedules the parent's reminders through the device's notifications facility, with texts from remote
// configuration, and reports when the app was opened from one.
#pragma once
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/ports/Notifications.h"
#include "services/notification/INotificationService.h"
#include "services/notification/NotificationTextItem.h"
#include "services/saving/ISavingService.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace mibble::services::notification {

// What the service needs from its neighbours, as plain functions until their services exist.
struct NotificationServiceParts {
    std::function<std::unique_ptr<engine::INotifications>()> makeManager;
    // The text of a remote-configuration value.
    std::function<std::string(const std::string& key)> remoteText;
    std::function<void(const std::string& category, const std::string& action, const engine::json::Value& parameters)> trackEvent;
    std::function<std::chrono::local_seconds()> localNow;
};

class NotificationService final : public INotificationService, public engine::Initializable {
public:
    static constexpr const char* RemoteKey = "notificationListText";

    NotificationService(NotificationServiceParts parts, saving::ISavingService& savingService);
    // Writes the reminders still waiting: what the parent chose stays chosen when the app goes.
    ~NotificationService() override;

    // With the permission given, a start cancels the reminders an earlier run scheduled.
    void Initialize() override;
    void Bootstrap() override;
    void CreateNotification(const std::string& title, const std::string& body, std::chrono::local_seconds deliveryTime) override;
    void CreateNotifications(ReminderData data) override;
    void CancelAllNotifications() override;
    engine::Task<bool> RequestPermissions() override;

    // The next time of day on that weekday that is still to come, at most seven days on.
    std::chrono::local_seconds GetTime(std::chrono::local_seconds time, ReminderDayOfWeekFlag day) const;

private:
    bool GetNotificationPermission();
    engine::INotifications& Manager();
    void InitNotificationManager();
    void GetRemoteText();
    static void Log(const std::string& message);
    void Schedule(const engine::ScheduledNotification& reminder);
    // Cancels what was scheduled when asked to, then writes one waiting reminder a frame.
    static engine::Task<> WritePending(NotificationService* self);

    NotificationServiceParts _parts;
    saving::ISavingService& _savingService;
    std::unique_ptr<engine::INotifications> _notificationManager;
    std::vector<NotificationTextItem> _textList;
    saving::ISaveContainer<bool>* _permissionContainer = nullptr;
    // The reminders chosen last that are not written yet, and whether those scheduled before go first.
    std::deque<engine::ScheduledNotification> _pending;
    bool _cancelFirst = false;
    bool _writing = false;
    engine::TaskScope _tasks;
};

} // namespace mibble::services::notification
