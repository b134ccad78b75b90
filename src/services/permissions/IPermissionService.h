// Whether the app holds the camera or microphone permission, and asking for it. Notifications ask through the
// notification service.
#pragma once
#include "engine/tasks/Task.h"
#include "services/permissions/PermissionType.h"

namespace mibble::services::permissions {

class IPermissionService {
public:
    virtual ~IPermissionService() = default;
    // Notification, or any other type, is false without asking.
    virtual bool GetPermissionStatus(PermissionType permissionType) = 0;
    virtual engine::Task<bool> TryGetPermission(PermissionType permissionType) = 0;
};

} // namespace mibble::services::permissions
