// One notification shown on the desktop's notification daemon, waited on until the user presses or closes it.
#pragma once
#include "platform/notifications/ReminderStore.h"

#include <chrono>

namespace mibble::platform {

enum class NoticeAnswer { Pressed, Closed, Unanswered };

// Throws std::runtime_error when no notification daemon takes it. A daemon that offers no actions cannot be
// pressed, so the call then returns at once with Unanswered. A notice left unanswered for `wait` is withdrawn.
NoticeAnswer ShowDesktopNotice(const ReminderNotice& notice, std::chrono::milliseconds wait);

} // namespace mibble::platform
