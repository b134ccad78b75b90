// Binds the profile service into the project container.
#pragma once
#include "services/profile/QuizProcessor.h"

#include <chrono>
#include <functional>

namespace mibble::engine {
class Container;
}

namespace mibble::services::profile {

// `ProfileService` under `IProfileService`; it needs `saving::ISavingService` bound by the time it is made.
void InstallProfileService(
    engine::Container& container, QuizRemoteConfig remoteConfig, std::function<std::chrono::local_seconds()> localNow);

} // namespace mibble::services::profile
