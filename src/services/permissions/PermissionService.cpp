/*
 * Answers whether a permission is granted and asks for it when it is not. Both paths first
 * translate the app's permission type into the engine's, and a type with no counterpart ends as
 * false without touching the device. A status query goes straight to the device, while a request
 * goes through a requester kept for later requests. Exceptions from either path are logged and
 * turned into false.
 */
#include "services/permissions/PermissionService.h"

#include "engine/core/Log.h"

namespace mibble::services::permissions {

namespace {

std::optional<engine::Permission> DevicePermission(PermissionType type)
{
    switch (type) {
    case PermissionType::Camera:
        return engine::Permission::Camera;
    case PermissionType::Microphone:
        return engine::Permission::Microphone;
    // Notification lands here, so its status reads false and a request for it shows nothing.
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
    try {
        return permission && _device.IsGranted(*permission);
    } catch (const std::exception& error) {
        // What cannot be read was not granted; the screen that asks goes on either way.
        engine::Log::Warning("the permission cannot be read: {}", error.what());
        return false;
    }
}

engine::Task<bool> PermissionService::TryGetPermission(PermissionType permissionType)
{
    auto permission = DevicePermission(permissionType);
    if (!permission)
        co_return false;
    // Made only once a type has mapped, so a request for Notification never creates it.
    if (!_permissionRequester)
        _permissionRequester = std::make_unique<AndroidPermissionRequester>(_device, _store);
    try {
        co_return co_await _permissionRequester->GrantPermission(*permission);
    } catch (const std::exception& error) {
        engine::Log::Warning("the permission cannot be asked: {}", error.what());
    }
    // Reached only after the catch above, since a finished request returns from inside the try.
    co_return false;
}

} // namespace mibble::services::permissions
