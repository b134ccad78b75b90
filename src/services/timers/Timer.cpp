/*
 * Tick is what moves the countdown, in whole milliseconds; SetupTime and Reset change the time
 * left but neither start nor stop it.
 */
#include "services/timers/Timer.h"

#include <cmath>

namespace mibble::services::timers {

void Timer::SetupTime(int seconds)
{
    // Widened before multiplying, since an int would overflow above 2,147,483 seconds.
    _initialTime = _timeLeft = static_cast<std::int64_t>(seconds) * 1000;
    _fraction = 0;
}

void Timer::SetupTime(TimePoint deadline, TimePoint now)
{
    _initialTime = _timeLeft = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    _fraction = 0;
}

void Timer::Stop(StopNotice notice)
{
    _isRunning = false;
    if (notice == StopNotice::Notify)
        _onStop.Invoke();
}

void Timer::Reset()
{
    _timeLeft = _initialTime;
    _fraction = 0;
}

std::int64_t Timer::TimeLeft() const { return static_cast<std::int64_t>(std::ceil(static_cast<double>(_timeLeft) / 1000.0)); }

float Timer::Progress() const
{
    return _initialTime == 0 ? 0.0f : static_cast<float>(static_cast<double>(_timeLeft) / static_cast<double>(_initialTime));
}

void Timer::Tick(double frameSeconds)
{
    if (!_isRunning)
        return;
    // Frames of 1/60 s take off 16, 17 and 17 ms, which makes exactly 50 after three.
    double milliseconds = frameSeconds * 1000.0 + _fraction;
    // The nudge keeps sixty frames of 1/60 s from summing to 999.999... and losing a millisecond.
    double whole = std::floor(milliseconds + 1e-6);
    _fraction = milliseconds - whole;
    _timeLeft -= static_cast<std::int64_t>(whole);
    if (_timeLeft <= 0) {
        _timeLeft = 0;
        _fraction = 0;
        // Cleared before the listeners run, so one of them may set up and start the timer again;
        // the progress sent below then shows the new countdown.
        _isRunning = false;
        _onTimeIsUp.Invoke();
    }
    _onProgress.Invoke(Progress());
}

} // namespace mibble::services::timers
