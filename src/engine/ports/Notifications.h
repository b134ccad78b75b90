// Local notifications: reminders the device shows at a time of day, also while the app is closed.
#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace mibble::engine {

enum class NotificationPermission { Pending, Allowed, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification {
    std::string title;
    std::string body;
    // Local civil time of the one showing.
    std::chrono::local_seconds delivery;
    std::string smallIcon;
    std::string largeIcon;
};

struct OpenedNotification {
    std::optional<int> id;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual bool Initialized() const = 0;
    // Starts asking; the answer shows in Permission(), which stays Pending while the user decides.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() = 0;
    // Returns the notification's id. Throws std::runtime_error when it cannot be scheduled.
    virtual int Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // The notification whose press started this run of the app, reported once.
    virtual std::optional<OpenedNotification> TakeOpenedFrom() = 0;
};

} // namespace mibble::engine
