// Local notifications on a Linux desktop: each reminder is a one-shot user timer that starts the app's executable
// with the reminder's id; that run shows the notification (see ShowReminder).
#pragma once
#include "engine/ports/Files.h"
#include "engine/ports/Notifications.h"
#include "platform/notifications/ReminderStore.h"
#include "platform/notifications/TimerUnits.h"
#include "platform/notifications/UserManager.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace mibble::platform {

// $XDG_CONFIG_HOME/systemd/user, or ~/.config/systemd/user.
std::filesystem::path DefaultUserUnitFolder();

class SystemdReminders final : public engine::INotifications {
public:
    SystemdReminders(engine::IFileSystem& files, IUserManager& manager, ReminderCommand command, std::filesystem::path unitFolder);

    // A desktop shows one stream of notifications per app, so the channel only marks the facility ready.
    void Initialize(const engine::NotificationChannel& channel) override;
    bool Initialized() const override { return _initialized; }
    // There is no dialog: reminders are allowed exactly when the user's service manager can take timers.
    void RequestPermission() override;
    engine::NotificationPermission Permission() override;
    int Schedule(const engine::ScheduledNotification& notification) override;
    // Removes this data folder's reminders only.
    void CancelAll() override;
    std::optional<engine::OpenedNotification> TakeOpenedFrom() override;

private:
    std::string UnitName(int id, const char* kind) const;
    std::vector<int> ScheduledIds();
    void RemoveUnits(int id);

    engine::IFileSystem& _files;
    IUserManager& _manager;
    ReminderCommand _command;
    std::filesystem::path _unitFolder;
    ReminderStore _store;
    // Reminders of different data folders live side by side in the one unit folder.
    std::string _unitPrefix;
    std::optional<engine::NotificationPermission> _permission;
    bool _initialized = false;
};

} // namespace mibble::platform
