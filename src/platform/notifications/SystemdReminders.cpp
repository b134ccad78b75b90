#include "platform/notifications/SystemdReminders.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace mibble::platform {

namespace {

std::uint32_t Fnv1a(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

} // namespace

std::filesystem::path DefaultUserUnitFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::filesystem::path(config) / "systemd/user";
    const char* home = std::getenv("HOME");
    if (!home || *home != '/')
        throw std::runtime_error("no home folder for the reminder timers");
    return std::filesystem::path(home) / ".config/systemd/user";
}

SystemdReminders::SystemdReminders(
    engine::IFileSystem& files, IUserManager& manager, ReminderCommand command, std::filesystem::path unitFolder)
    : _files(files)
    , _manager(manager)
    , _command(std::move(command))
    , _unitFolder(std::move(unitFolder))
    , _store(files, _command.dataDir)
    , _unitPrefix(fmt::format("mibble-reminder-{:08x}-", Fnv1a(_command.dataDir.string())))
{
}

void SystemdReminders::Initialize(const engine::NotificationChannel&) { _initialized = true; }

void SystemdReminders::RequestPermission()
{
    _permission = engine::NotificationPermission::Denied;
    try {
        _files.CreateDirectories(_unitFolder);
    } catch (const engine::FileError& error) {
        engine::Log::Warning("reminders cannot be scheduled: {}", error.what());
        return;
    }
    if (_manager.Systemctl({ "show-environment" }) != 0) {
        engine::Log::Warning("reminders cannot be scheduled: no user service manager answers");
        return;
    }
    _permission = engine::NotificationPermission::Allowed;
}

engine::NotificationPermission SystemdReminders::Permission()
{
    if (!_permission)
        RequestPermission();
    return *_permission;
}

std::string SystemdReminders::UnitName(int id, const char* kind) const { return fmt::format("{}{}.{}", _unitPrefix, id, kind); }

std::vector<int> SystemdReminders::ScheduledIds()
{
    std::vector<int> ids;
    for (const auto& entry : _files.List(_unitFolder)) {
        auto name = entry.filename().string();
        if (!name.starts_with(_unitPrefix) || !name.ends_with(".timer"))
            continue;
        int id = 0;
        const char* first = name.data() + _unitPrefix.size();
        const char* last = name.data() + name.size() - std::string_view(".timer").size();
        auto [end, error] = std::from_chars(first, last, id);
        if (error == std::errc() && end == last)
            ids.push_back(id);
    }
    return ids;
}

int SystemdReminders::Schedule(const engine::ScheduledNotification& notification)
{
    auto ids = ScheduledIds();
    int id = ids.empty() ? 1 : *std::max_element(ids.begin(), ids.end()) + 1;
    auto service = UnitName(id, "service");
    auto timer = UnitName(id, "timer");
    // Made first, so that a path no unit can hold leaves nothing behind.
    auto serviceText = ReminderServiceUnit(_command, id);
    auto timerText = ReminderTimerUnit(notification.delivery, service);
    try {
        _store.Write(id, ReminderNotice { notification.title, notification.body, notification.largeIcon });
        _files.CreateDirectories(_unitFolder);
        _files.WriteText(_unitFolder / service, serviceText);
        _files.WriteText(_unitFolder / timer, timerText);
    } catch (...) {
        RemoveUnits(id);
        throw;
    }
    if (_manager.Systemctl({ "daemon-reload" }) != 0 || _manager.Systemctl({ "enable", "--now", timer }) != 0) {
        RemoveUnits(id);
        throw std::runtime_error("the user service manager refused the reminder timer " + timer);
    }
    return id;
}

void SystemdReminders::RemoveUnits(int id)
{
    _files.Remove(_unitFolder / UnitName(id, "timer"));
    _files.Remove(_unitFolder / UnitName(id, "service"));
}

void SystemdReminders::CancelAll()
{
    auto ids = ScheduledIds();
    for (int id : ids) {
        if (_manager.Systemctl({ "disable", "--now", UnitName(id, "timer") }) != 0)
            engine::Log::Warning("the reminder timer {} did not stop", UnitName(id, "timer"));
        RemoveUnits(id);
    }
    _store.RemoveAll();
    if (!ids.empty())
        _manager.Systemctl({ "daemon-reload" });
}

std::optional<engine::OpenedNotification> SystemdReminders::TakeOpenedFrom()
{
    if (auto id = _store.TakeOpened())
        return engine::OpenedNotification { *id };
    return std::nullopt;
}

} // namespace mibble::platform
