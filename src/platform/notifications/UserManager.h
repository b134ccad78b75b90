// The user's service manager, reached through `systemctl --user` run without a shell. Tests put a fake in its place,
// so they never touch the real user's timers.
#pragma once
#include <string>
#include <vector>

namespace mibble::platform {

class IUserManager {
public:
    virtual ~IUserManager() = default;
    // Runs `systemctl --user` with these arguments and returns its exit status.
    virtual int Systemctl(const std::vector<std::string>& arguments) = 0;
};

class SystemctlUserManager final : public IUserManager {
public:
    int Systemctl(const std::vector<std::string>& arguments) override;
};

// Takes every command and runs none: for the driver, whose reminders must never reach the real user's timers.
class DetachedUserManager final : public IUserManager {
public:
    int Systemctl(const std::vector<std::string>&) override { return 0; }
};

} // namespace mibble::platform
