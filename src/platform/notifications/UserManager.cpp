#include "platform/notifications/UserManager.h"

#include "platform/process/Program.h"

namespace mibble::platform {

int SystemctlUserManager::Systemctl(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command { "systemctl", "--user" };
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

} // namespace mibble::platform
