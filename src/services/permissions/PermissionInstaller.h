// Binds the permission service into the project container.
#pragma once

namespace mibble::engine {
class Container;
class IPermissions;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::services::permissions {

// `PermissionService` under `IPermissionService`, made when first needed.
void InstallPermissionService(engine::Container& container, engine::IPermissions& device, engine::PreferenceStore& store);

} // namespace mibble::services::permissions
