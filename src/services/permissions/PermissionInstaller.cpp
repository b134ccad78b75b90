/*
 * Registers a factory that holds the device and the preference store by reference, so both must
 * still exist whenever the container makes the service.
 */
#include "services/permissions/PermissionInstaller.h"

#include "engine/di/Container.h"
#include "services/permissions/PermissionService.h"

namespace mibble::services::permissions {

void InstallPermissionService(engine::Container& container, engine::IPermissions& device, engine::PreferenceStore& store)
{
    container.BindSingle<PermissionService, IPermissionService>(
        [&device, &store](engine::Container&) { return new PermissionService(device, store); });
}

} // namespace mibble::services::permissions
