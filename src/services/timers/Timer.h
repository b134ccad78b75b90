// A countdown ticked once a frame that tells its listeners of progress, time-up and stop.
#pragma once
#include "utils/events/Event.h"

#include <chrono>
#include <cstdint>

namespace mibble::services::timers {

enum class StopNotice { Silent, Notify };

class Timer {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit Timer(int seconds) { SetupTime(seconds); }
    Timer(TimePoint deadline, TimePoint now) { SetupTime(deadline, now); }

    void SetupTime(int seconds);
    // A deadline in the past gives a negative length.
    void SetupTime(TimePoint deadline, TimePoint now);

    void Start() { _isRunning = true; }
    void Stop(StopNotice notice = StopNotice::Silent);
    // Back to the full length; running or not stays as it was.
    void Reset();

    bool IsRunning() const { return _isRunning; }
    // Whole seconds left, rounded up.
    std::int64_t TimeLeft() const;
    // 1 at the start, 0 at the end, and 0 for a countdown of no length.
    float Progress() const;

    [[nodiscard]] engine::Subscription AddOnTimeIsUpListener(std::function<void()> listener) { return _onTimeIsUp.AddListener(std::move(listener)); }
    [[nodiscard]] engine::Subscription AddOnProgressListener(std::function<void(float)> listener) { return _onProgress.AddListener(std::move(listener)); }
    [[nodiscard]] engine::Subscription AddOnStopListener(std::function<void()> listener) { return _onStop.AddListener(std::move(listener)); }

    void Tick(double frameSeconds);

private:
    std::int64_t _initialTime = 0;
    std::int64_t _timeLeft = 0;
    // The part of a millisecond that frames have used but not yet taken off, so short frames add up exactly.
    double _fraction = 0;
    bool _isRunning = false;
    utils::InvokableEvent<> _onTimeIsUp;
    utils::InvokableEvent<float> _onProgress;
    utils::InvokableEvent<> _onStop;
};

} // namespace mibble::services::timers
