#include "platform/notifications/ShowReminder.h"

#include "engine/core/Log.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/notifications/DesktopNotice.h"
#include "platform/notifications/ReminderStore.h"

namespace mibble::platform {

ReminderOutcome ShowReminder(const std::filesystem::path& dataDir, int id, std::chrono::milliseconds wait)
{
    PosixFileSystem files;
    ReminderStore store(files, dataDir);
    auto notice = store.Read(id);
    if (!notice) {
        engine::Log::Warning("reminder {} is no longer scheduled", id);
        return ReminderOutcome::NotOpened;
    }
    if (ShowDesktopNotice(*notice, wait) != NoticeAnswer::Pressed)
        return ReminderOutcome::NotOpened;
    store.MarkOpened(id);
    return ReminderOutcome::Opened;
}

} // namespace mibble::platform
