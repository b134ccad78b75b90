// Asks the device for one permission at a time. Counts the requests of this run and remembers across runs the
// permissions the user refused for good; in both cases it also opens the app's settings page, where the user can
// still grant them. Named after the runtime-permission model it follows; it works over any IPermissions.
#pragma once
#include "engine/ports/Permissions.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "utils/persistent/PersistentDictionaries.h"

#include <map>
#include <string>

namespace mibble::services::permissions {

class AndroidPermissionRequester {
public:
    AndroidPermissionRequester(engine::IPermissions& device, engine::PreferenceStore& store);

    engine::Task<bool> GrantPermission(engine::Permission permission);
    bool IsNeverAskAgain(engine::Permission permission) const;
    void OpenAppSettings();

    void HandlePermissionGranted(engine::Permission permission);
    void HandelPermissionDenied(engine::Permission permission);
    void HandlePermissionDeniedAndDontAskAgain(engine::Permission permission);

    const int MAX_ATTEMPTS = 2;

private:
    engine::IPermissions& _device;
    engine::PermissionAnswers _callback;
    engine::CompletionSource<bool> _permissionRequestTCS;
    utils::PersistentBoolDictionary _permissionNeverAskAgain;
    std::map<std::string, int> _permissionTries;
};

} // namespace mibble::services::permissions
