// Sessions in the preference store. The saving service's next flush takes what is written here to disk.
#pragma once
#include "engine/di/SignalBus.h"
#include "services/session/IAppSessionService.h"

#include <cstdint>
#include <optional>

namespace mibble::engine {
class IClock;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::services::session {

class AppSessionService final : public IAppSessionService {
public:
    static constexpr const char* kSessionNumber = "APP_SESSION/NUMBER";
    static constexpr const char* kTimeOnQuit = "APP_SESSION/TIME_ON_QUIT";

    AppSessionService(engine::SignalBus& signalBus, engine::PreferenceStore& store, engine::IClock& clock);

    void Bootstrap() override;
    int GetSessionNumber() const override;
    // The first stored time read is kept for the rest of the run; a stored text that is not a number counts as none.
    std::chrono::system_clock::time_point GetLastSessionQuitTime() override;

private:
    void SetCurrentTimeAsQuitTime();
    void SetLastSessionQuitTime(std::int64_t unixMilliseconds);

    engine::SignalBus& _signalBus;
    engine::PreferenceStore& _store;
    engine::IClock& _clock;
    std::optional<std::chrono::system_clock::time_point> _lastSessionQuitTime;
    engine::Subscription _quitSubscription;
    engine::Subscription _focusSubscription;
};

} // namespace mibble::services::session
