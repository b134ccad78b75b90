// One animation over time: a duration, loops and an ease, driven by a TweenRunner or by the sequence that
// holds it. A tween stops with its target. Awaiting it resumes when it completes or is killed; a waiting task whose
// owner dies is destroyed where it waits and resumes nothing.
#pragma once
#include "engine/core/IntrusiveList.h"
#include "engine/tween/Ease.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

namespace mibble::engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenWaiter : ListHook {
    std::coroutine_handle<> handle;
};
} // namespace detail

class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    TweenPtr SetEase(Ease ease);
    // `count` plays in all; -1 loops without end.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Stops where it is; awaiting tasks resume.
    void Kill();
    // Jumps to the end and resumes awaiting tasks.
    void Complete();

    bool Active() const { return !_finished; }
    bool Playing() const { return !_finished && !_paused; }
    bool Paused() const { return _paused; }
    bool Completed() const { return _completed; }
    double Duration() const { return _duration; }
    // Every loop; infinite loops count once.
    double TotalDuration() const;
    bool InSequence() const { return _inSequence; }
    bool Targets(const std::weak_ptr<void>& token) const
    {
        return _target && !_target->owner_before(token) && !token.owner_before(*_target);
    }

    // Moves time on by `seconds` (the runner's step).
    void Advance(double seconds);
    // Shows the tween at `seconds` since it began; completes it at the end.
    void Seek(double seconds);

    class Awaiter {
    public:
        explicit Awaiter(TweenPtr tween) : _tween(std::move(tween)) {}
        bool await_ready() const noexcept { return !_tween->Active(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            _waiter.handle = handle;
            _tween->_waiters.PushBack(_waiter);
        }
        void await_resume() const noexcept {}

    private:
        TweenPtr _tween;
        detail::TweenWaiter _waiter;
    };

protected:
    // `target` is the lifetime token of what the tween changes; none for a tween of plain values.
    Tween(double duration, std::optional<std::weak_ptr<void>> target);

    // Called once, when the tween is first shown: read start values here.
    virtual void Begin() {}
    // Shows the tween at `local` seconds into loop `loop` (already turned round on a yoyo's way back).
    virtual void Apply(double local, int loop) = 0;
    virtual void OnKilled() {}

    LoopType Loop() const { return _loopType; }
    float Eased(double local) const { return Evaluate(_ease, _duration > 0 ? float(local / _duration) : 1.0f); }
    void SetDuration(double seconds) { _duration = seconds; }
    // For constructors, which cannot hand out shared pointers yet.
    void UseEase(Ease ease) { _ease = ease; }

private:
    friend class Sequence;
    bool TargetGone() const { return _target && _target->expired(); }
    // Seek without completing: what a sequence does to its tweens, which may play again on its next loop.
    bool Show(double seconds);
    void Finish();

    double _duration;
    std::optional<std::weak_ptr<void>> _target;
    double _time = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    bool _paused = false;
    bool _started = false;
    bool _finished = false;
    bool _completed = false;
    bool _inSequence = false;
    IntrusiveList<detail::TweenWaiter> _waiters;
};

inline Tween::Awaiter operator co_await(TweenPtr tween) { return Tween::Awaiter(std::move(tween)); }

} // namespace mibble::engine
