// The app's permission service: camera and microphone through the one requester, made on the first request.
#pragma once
#include "services/permissions/AndroidPermissionRequester.h"
#include "services/permissions/IPermissionService.h"

#include <memory>
#include <optional>

namespace mibble::services::permissions {

class PermissionService final : public IPermissionService {
public:
    PermissionService(engine::IPermissions& device, engine::PreferenceStore& store);
    ~PermissionService() override;

    bool GetPermissionStatus(PermissionType permissionType) override;
    engine::Task<bool> TryGetPermission(PermissionType permissionType) override;

private:
    engine::IPermissions& _device;
    engine::PreferenceStore& _store;
    std::unique_ptr<AndroidPermissionRequester> _permissionRequester;
};

} // namespace mibble::services::permissions
