// The reminders of the coming week that the parent chooses in onboarding, and the permission to show them.
#pragma once
#include "engine/tasks/Task.h"
#include "services/notification/ReminderData.h"

#include <chrono>
#include <string>

namespace mibble::services::notification {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void Bootstrap() = 0;
    // Shown once, at `deliveryTime` (local time).
    virtual void CreateNotification(const std::string& title, const std::string& body, std::chrono::local_seconds deliveryTime) = 0;
    // Replaces the reminders scheduled before with one per chosen weekday.
    virtual void CreateNotifications(ReminderData data) = 0;
    virtual void CancelAllNotifications() = 0;
    // True when the permission was granted.
    virtual engine::Task<bool> RequestPermissions() = 0;
};

} // namespace mibble::services::notification
