/*
 * Works out a position from an offset and the frame time passed since it was stored, so nothing
 * has to be ticked each frame.
 */
#include "engine/audio/PlayClock.h"

#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {
// Frame steps add up with rounding error; what has all but run its length has run it.
constexpr double kTimeSlack = 1e-9;

double Now() { return Scheduler::Current().Now(); }
} // namespace

void PlayClock::SetLength(double seconds)
{
    _length = std::max(0.0, seconds);
    Seek(Position());
}

void PlayClock::SetLooping(Looping looping)
{
    // Read under the old mode: 23 s into a looping 10 s clip becomes 3, not a clip that has ended.
    _offset = Position();
    _startedAt = Now();
    _looping = looping;
}

void PlayClock::Run()
{
    // Running already: a new start time would drop what has passed since the last one.
    if (_running)
        return;
    _startedAt = Now();
    _running = true;
}

void PlayClock::Halt()
{
    if (!_running)
        return;
    // Taken before the flag drops, since Raw counts no time once halted.
    _offset = Position();
    _running = false;
}

void PlayClock::Seek(double seconds)
{
    seconds = std::max(0.0, seconds);
    if (_looping == Looping::Forever && _length > 0)
        seconds = std::fmod(seconds, _length);
    _offset = std::min(seconds, _length);
    _startedAt = Now();
}

double PlayClock::Raw() const { return _running ? _offset + (Now() - _startedAt) : _offset; }

bool PlayClock::Ended() const { return _looping == Looping::Once && Raw() >= _length - kTimeSlack; }

double PlayClock::Position() const
{
    double raw = Raw();
    if (_looping == Looping::Forever && _length > 0)
        return std::fmod(raw, _length);
    return Ended() ? _length : raw;
}

} // namespace mibble::engine
