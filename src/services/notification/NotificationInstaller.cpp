/*
 * Hands the caller's parts to the factory that builds the reminder service.
 */
#include "services/notification/NotificationInstaller.h"

#include "engine/di/Container.h"

namespace mibble::services::notification {

void InstallNotificationService(engine::Container& container, NotificationServiceParts parts)
{
    // Captured values are const in this lambda, so the service receives a copy of the parts.
    container.BindSingle<NotificationService, INotificationService>([parts = std::move(parts)](engine::Container& c) {
        return new NotificationService(parts, c.Resolve<saving::ISavingService>({}, "NotificationService"));
    });
}

} // namespace mibble::services::notification
