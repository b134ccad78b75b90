// The device's runtime permissions: whether one is held now, asking the user for it, and the page where the user
// can change an earlier answer.
#pragma once
#include <functional>
#include <string_view>

namespace mibble::engine {

enum class Permission { Camera, Microphone };

inline std::string_view PermissionName(Permission permission) { return permission == Permission::Camera ? "camera" : "microphone"; }

// How the device answers a request: the user granted it, refused it, or refused it and asked never to be asked again.
struct PermissionAnswers {
    std::function<void(Permission)> granted;
    std::function<void(Permission)> denied;
    std::function<void(Permission)> deniedForGood;
};

class IPermissions {
public:
    virtual ~IPermissions() = default;
    virtual bool IsGranted(Permission permission) = 0;
    // The answer arrives through `answers`, later or before this returns.
    virtual void Request(Permission permission, const PermissionAnswers& answers) = 0;
    virtual void OpenAppSettings() = 0;
};

} // namespace mibble::engine
