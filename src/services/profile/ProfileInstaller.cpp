/*
 * Registers a factory that owns the remote-config functions and the clock, and looks up the saving
 * service only when the profile service is made. It passes copies of what it owns, so its captures
 * stay intact.
 */
#include "services/profile/ProfileInstaller.h"

#include "engine/di/Container.h"
#include "services/profile/ProfileService.h"

namespace mibble::services::profile {

void InstallProfileService(
    engine::Container& container, QuizRemoteConfig remoteConfig, std::function<std::chrono::local_seconds()> localNow)
{
    container.BindSingle<ProfileService, IProfileService>(
        [remoteConfig = std::move(remoteConfig), localNow = std::move(localNow)](engine::Container& c) {
            return new ProfileService(remoteConfig, c.Resolve<saving::ISavingService>({}, "ProfileService"), localNow);
        });
}

} // namespace mibble::services::profile
