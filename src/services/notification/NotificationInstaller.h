// Binds the reminders into the project container.
#pragma once
#include "services/notification/NotificationService.h"

namespace mibble::engine {
class Container;
}

namespace mibble::services::notification {

// `NotificationService` under `INotificationService`, made when the container initialises; it needs
// `saving::ISavingService` bound by then.
void InstallNotificationService(engine::Container& container, NotificationServiceParts parts);

} // namespace mibble::services::notification
