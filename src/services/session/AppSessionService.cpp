/*
 * Counts starts and stamps the time of leaving, both in the preference store. Bootstrap subscribes
 * to the signals and raises the counter, so it should run once per start. The quit time is stored
 * as text holding milliseconds since the clock's epoch.
 */
#include "services/session/AppSessionService.h"

#include "engine/ports/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "services/app_state/AppStateSignals.h"

#include <charconv>

namespace mibble::services::session {

AppSessionService::AppSessionService(engine::SignalBus& signalBus, engine::PreferenceStore& store, engine::IClock& clock)
    : _signalBus(signalBus)
    , _store(store)
    , _clock(clock)
{
}

void AppSessionService::Bootstrap()
{
    _quitSubscription = _signalBus.Subscribe<app_state::AppQuitSignal>([this](const auto&) { SetCurrentTimeAsQuitTime(); });
    _focusSubscription = _signalBus.Subscribe<app_state::AppStateChangeSignal>([this](const auto&) { SetCurrentTimeAsQuitTime(); });
    // An unset counter reads as 0, so the first start is stored as session 1.
    _store.SetInt(kSessionNumber, GetSessionNumber() + 1);
}

int AppSessionService::GetSessionNumber() const { return _store.GetInt(kSessionNumber, 0); }

std::chrono::system_clock::time_point AppSessionService::GetLastSessionQuitTime()
{
    // Once read, the earlier session's time stays fixed here, although focus changes keep
    // overwriting the stored text.
    if (_lastSessionQuitTime)
        return *_lastSessionQuitTime;
    const std::string text = _store.GetString(kTimeOnQuit);
    std::int64_t milliseconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // The whole text must be a number: "12x" parses as 12 but stops before the end, so it is
    // refused. The fallback is not kept, so the next call reads the store again.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return _clock.Now();
    _lastSessionQuitTime = std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds));
    return *_lastSessionQuitTime;
}

void AppSessionService::SetCurrentTimeAsQuitTime()
{
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(_clock.Now().time_since_epoch());
    SetLastSessionQuitTime(now.count());
}

void AppSessionService::SetLastSessionQuitTime(std::int64_t unixMilliseconds)
{
    _store.SetString(kTimeOnQuit, std::to_string(unixMilliseconds));
}

} // namespace mibble::services::session
