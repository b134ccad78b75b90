// The permissions the app may ask for.
#pragma once
#include "engine/json/Record.h"

namespace mibble::services::permissions {

enum class PermissionType { Camera = 0, Microphone = 1, Notification = 2 };
MIBBLE_ENUM(PermissionType, Camera, Microphone, Notification)

} // namespace mibble::services::permissions
