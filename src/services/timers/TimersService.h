// The timers kept in the preference store as Unix milliseconds, ticked by the frame loop.
#pragma once
#include "engine/di/SignalBus.h"
#include "services/timers/ITimersService.h"
#include "utils/persistent/PersistentDictionaries.h"

#include <map>
#include <memory>
#include <vector>

namespace mibble::engine {
class Engine;
}

namespace mibble::services::timers {

// Timers are never removed, so the references and pointers handed out stay valid as long as the
// service lives.
class TimersService final : public ITimersService {
public:
    // Deadlines are saved under this key; changing it would lose sight of those already stored.
    static constexpr const char* TIMERS_DICTIONARY_KEY = "TIMERS_DICTIONARY_KEY";

    TimersService(engine::SignalBus& signalBus, engine::Engine& engine, engine::PreferenceStore& store);

    void Bootstrap() override;
    Timer& SetupTimer(const std::string& key, Timer::TimePoint expirationDateTime) override;
    bool IsExpired(const std::string& key) const override;
    Timer::TimePoint GetExpirationDateTime(const std::string& key) const override;
    bool Has(const std::string& key) const override;
    Timer* GetTimer(const std::string& key) override;

private:
    struct Entry {
        // Declared before the subscription so that it is destroyed after it.
        std::unique_ptr<Timer> timer;
        engine::Subscription expired;
    };
    // Needs the deadline stored and no timer under that name: emplace would not replace an entry,
    // and _ticking would keep a pointer to a freed timer.
    Timer& CreateTimer(const std::string& key);
    Timer::TimePoint Now() const;

    engine::SignalBus& _signalBus;
    engine::Engine& _engine;
    utils::PersistentLongDictionary _timersPersistentDictionary;
    std::map<std::string, Entry> _timers;
    // Ticks in the order the timers were made.
    std::vector<Timer*> _ticking;
    // Declared last so that it is destroyed first, ahead of the timers its handler ticks.
    engine::Subscription _frames;
};

} // namespace mibble::services::timers
