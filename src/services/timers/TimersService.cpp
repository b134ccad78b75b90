/*
 * Pairs each stored deadline with a Timer that the Update phase ticks. Expiry questions are
 * answered from the stored deadline and the wall clock, whereas a Timer counts down frame time
 * from the moment it was set up.
 */
#include "services/timers/TimersService.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ports/Clock.h"

namespace mibble::services::timers {

namespace {
// Anything finer than a millisecond is cut off, so a deadline read back can be slightly earlier
// than the one given.
std::int64_t ToUnixMilliseconds(Timer::TimePoint time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
Timer::TimePoint FromUnixMilliseconds(std::int64_t milliseconds)
{
    return Timer::TimePoint(std::chrono::duration_cast<Timer::TimePoint::duration>(std::chrono::milliseconds(milliseconds)));
}
} // namespace

TimersService::TimersService(engine::SignalBus& signalBus, engine::Engine& engine, engine::PreferenceStore& store)
    : _signalBus(signalBus), _engine(engine), _timersPersistentDictionary(store, TIMERS_DICTIONARY_KEY)
{
    _frames = _engine.OnFrame(engine::FramePhase::Update, [this](double seconds) {
        for (Timer* timer : _ticking)
            timer->Tick(seconds);
    });
}

void TimersService::Bootstrap()
{
    // Names that already have a timer are skipped, so timers set up before this call keep running.
    for (const auto& key : _timersPersistentDictionary.Keys())
        if (!key.empty() && !_timers.contains(key))
            CreateTimer(key);
}

Timer& TimersService::CreateTimer(const std::string& key)
{
    auto deadline = GetExpirationDateTime(key);
    auto now = Now();
    auto timer = std::make_unique<Timer>(deadline, now);
    engine::SignalBus& bus = _signalBus;
    // The key is copied into the listener because the caller's string may be gone when time is up.
    auto expired = timer->AddOnTimeIsUpListener([&bus, key] { bus.Fire(TimerExpiredSignal{key}); });
    // A deadline that has already passed still gets a timer, but a stopped one, so no signal is
    // fired for it.
    if (deadline > now)
        timer->Start();
    // The Timer stays at the same heap address when its unique_ptr moves into the map, so this
    // reference and the pointer in _ticking remain valid.
    Timer& made = *timer;
    _ticking.push_back(&made);
    _timers.emplace(key, Entry{std::move(timer), std::move(expired)});
    return made;
}

Timer& TimersService::SetupTimer(const std::string& key, Timer::TimePoint expirationDateTime)
{
    // Stored first because CreateTimer reads the deadline back from the dictionary.
    _timersPersistentDictionary.Set(key, ToUnixMilliseconds(expirationDateTime));
    auto it = _timers.find(key);
    if (it == _timers.end())
        return CreateTimer(key);
    Timer& timer = *it->second.timer;
    auto now = Now();
    // The existing object is reused, so its listeners stay attached; this stop is silent, and a
    // deadline not ahead of now leaves the timer stopped.
    timer.Stop();
    timer.SetupTime(expirationDateTime, now);
    if (expirationDateTime > now)
        timer.Start();
    return timer;
}

bool TimersService::IsExpired(const std::string& key) const
{
    if (!Has(key))
        return true;
    return FromUnixMilliseconds(_timersPersistentDictionary.Get(key, 0)) < Now();
}

Timer::TimePoint TimersService::GetExpirationDateTime(const std::string& key) const
{
    if (!Has(key)) {
        engine::Log::Error("Key not found!");
        return Now();
    }
    return FromUnixMilliseconds(_timersPersistentDictionary.Get(key, 0));
}

bool TimersService::Has(const std::string& key) const { return _timersPersistentDictionary.Has(key); }

Timer* TimersService::GetTimer(const std::string& key)
{
    auto it = _timers.find(key);
    if (it == _timers.end()) {
        engine::Log::Error("Key not found!");
        return nullptr;
    }
    return it->second.timer.get();
}

Timer::TimePoint TimersService::Now() const { return _engine.Clock().Now(); }

} // namespace mibble::services::timers
