/*
 * Turns the device's callbacks into a result that can be awaited. GrantPermission sets up a fresh
 * completion source and sends the request; whichever handler the device calls then completes it
 * with true or false.
 */
#include "services/permissions/AndroidPermissionRequester.h"

namespace mibble::services::permissions {

namespace {

// Requests and refusals are keyed by the system's own permission names.
std::string SystemName(engine::Permission permission)
{
    return permission == engine::Permission::Camera ? "android.permission.CAMERA" : "android.permission.RECORD_AUDIO";
}

} // namespace

AndroidPermissionRequester::AndroidPermissionRequester(engine::IPermissions& device, engine::PreferenceStore& store)
    : _device(device)
    , _permissionNeverAskAgain(store, "ANDROID_PERMISSIONS_NEVER_ASK_AGAIN")
{
    // The callbacks capture this object's address, so it must stay in place and alive while an
    // answer may still come.
    _callback.granted = [this](engine::Permission permission) { HandlePermissionGranted(permission); };
    _callback.denied = [this](engine::Permission permission) { HandelPermissionDenied(permission); };
    _callback.deniedForGood = [this](engine::Permission permission) { HandlePermissionDeniedAndDontAskAgain(permission); };
}

engine::Task<bool> AndroidPermissionRequester::GrantPermission(engine::Permission permission)
{
    if (_device.IsGranted(permission))
        co_return true;
    // Counting starts at 1 and rises after each request, so the third request for a permission in
    // one run finds 3, which is above MAX_ATTEMPTS, and opens the settings. The reference stays
    // valid because map entries do not move.
    auto& tries = _permissionTries.try_emplace(SystemName(permission), 1).first->second;
    if (IsNeverAskAgain(permission) || tries > MAX_ATTEMPTS)
        OpenAppSettings();
    _permissionRequestTCS = engine::CompletionSource<bool>();
    // Kept by value: a later request replaces the slot, never this wait.
    auto answer = _permissionRequestTCS;
    // Sent after the settings page is opened as well, so the wait below still has a request to
    // answer it.
    _device.Request(permission, _callback);
    ++tries;
    co_return co_await answer;
}

bool AndroidPermissionRequester::IsNeverAskAgain(engine::Permission permission) const
{
    return _permissionNeverAskAgain.Get(SystemName(permission), false);
}

void AndroidPermissionRequester::OpenAppSettings() { _device.OpenAppSettings(); }

void AndroidPermissionRequester::HandlePermissionGranted(engine::Permission) { _permissionRequestTCS.SetResult(true); }

void AndroidPermissionRequester::HandelPermissionDenied(engine::Permission) { _permissionRequestTCS.SetResult(false); }

void AndroidPermissionRequester::HandlePermissionDeniedAndDontAskAgain(engine::Permission permission)
{
    // Stored under the system name that IsNeverAskAgain looks up, so the next request opens the
    // settings at once.
    _permissionNeverAskAgain.Set(SystemName(permission), true);
    _permissionRequestTCS.SetResult(false);
}

} // namespace mibble::services::permissions
