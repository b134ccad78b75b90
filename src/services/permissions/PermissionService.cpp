#include "services/permissions/PermissionService.h"

namespace mibble::services::permissions {

namespace {

std::optional<engine::Permission> DevicePermission(PermissionType type)
{
    switch (type) {
    case PermissionType::Camera:
        return engine::Permission::Camera;
    case PermissionType::Microphone:
        return engine::Permission::Microphone;
    default:
        return std::nullopt;
    }
}

} // namespace

PermissionService::PermissionService(engine::IPermissions& device, engine::PreferenceStore& store)
    : _device(device)
    , _store(store)
{
}

PermissionService::~PermissionService() = default;

bool PermissionService::GetPermissionStatus(PermissionType permissionType)
{
    auto permission = DevicePermission(permissionType);
    return permission && _device.IsGranted(*permission);
}

engine::Task<bool> PermissionService::TryGetPermission(PermissionType permissionType)
{
    auto permission = DevicePermission(permissionType);
    if (!permission)
        co_return false;
    if (!_permissionRequester)
        _permissionRequester = std::make_unique<AndroidPermissionRequester>(_device, _store);
    co_return co_await _permissionRequester->GrantPermission(*permission);
}

} // namespace mibble::services::permissions
