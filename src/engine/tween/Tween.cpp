/*
 * Turns elapsed time into a loop number and a time within that loop, then lets the subclass show
 * it. Advance goes through Seek, which calls Show and, at the end, Complete. Complete and Kill
 * both set _finished before Finish resumes the waiters, so calls made from a resumed task return
 * at once.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace mibble::engine {

Tween::Tween(double duration, std::optional<std::weak_ptr<void>> target) : _duration(duration), _target(std::move(target)) {}

Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease ease) { return _ease = ease, shared_from_this(); }
TweenPtr Tween::SetLoops(int count, LoopType type)
{
    _loops = count == 0 ? 1 : count;
    _loopType = type;
    return shared_from_this();
}

double Tween::TotalDuration() const { return _duration * (_loops < 0 ? 1 : _loops); }

void Tween::Advance(double seconds)
{
    if (Playing())
        Seek(_time + seconds);
}

void Tween::Seek(double seconds)
{
    if (_finished)
        return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (Show(seconds))
        Complete();
}

bool Tween::Show(double seconds)
{
    if (TargetGone())
        return false;
    _time = seconds;
    if (!_started) {
        _started = true;
        Begin();
    }
    // With duration 2 and 3 loops, time 5 is loop 2 at local 1. At time 6 division would start a
    // loop 3, so the end is pinned to loop 2 at local 2.
    bool done = _loops > 0 && _time >= _duration * _loops;
    int loop = 0;
    double local = _duration;
    if (done)
        loop = _loops - 1;
    else if (_duration > 0) {
        loop = static_cast<int>(std::floor(_time / _duration));
        local = _time - loop * _duration;
    }
    if (_loopType == LoopType::Yoyo && loop % 2 == 1)
        local = _duration - local;
    Apply(local, loop);
    return done;
}

void Tween::Complete()
{
    if (_finished)
        return;
    // Seek shows the end and calls back here with the time reached. Endless loops have no end and
    // finish where they are.
    if (_loops > 0 && _time < TotalDuration()) {
        Seek(TotalDuration());
        return;
    }
    // A resumed task may drop the last other reference while Finish is still using this tween.
    auto keep = shared_from_this();
    _completed = true;
    _finished = true;
    Finish();
}

void Tween::Kill()
{
    if (_finished)
        return;
    auto keep = shared_from_this();
    _finished = true;
    OnKilled();
    Finish();
}

void Tween::Finish()
{
    // The waiter lives in the awaiting coroutine, so it is unlinked before resuming, which may
    // destroy it.
    while (auto* waiter = _waiters.PopFront())
        waiter->handle.resume();
}

} // namespace mibble::engine
