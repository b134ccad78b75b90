// The vibration and user-data services, project-wide. The settings service is left for a settings screen to bind.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::services::settings {

void InstallVibrationService(engine::Container& container);
void InstallUserDataService(engine::Container& container);

} // namespace mibble::services::settings
