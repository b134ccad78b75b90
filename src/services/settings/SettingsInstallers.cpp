#include "services/settings/SettingsInstallers.h"

#include "services/settings/UserDataService.h"
#include "services/settings/VibrationService.h"

namespace mibble::services::settings {

void InstallVibrationService(engine::Container& container)
{
    // A desktop has no haptics: the service keeps its switch and plays nothing.
    container.BindSingle<VibrationService, IVibrationService>([](engine::Container&) { return new VibrationService(); });
}

void InstallUserDataService(engine::Container& container)
{
    container.BindSingle<UserDataService, IUserDataService>(
        [](engine::Container& c) { return new UserDataService(c.Resolve<saving::ISavingService>({}, "UserDataService")); });
}

} // namespace mibble::services::settings
