#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace mibble::engine {

void Sequence::Place(double at, TweenPtr tween)
{
    if (!tween || tween->_inSequence)
        throw std::logic_error("a tween can join one sequence only");
    tween->_inSequence = true;
    _lastStart = at;
    SetDuration(std::max(Duration(), at + tween->TotalDuration()));
    _entries.push_back({at, std::move(tween)});
}

TweenPtr Sequence::Append(TweenPtr tween)
{
    Place(Duration(), std::move(tween));
    return shared_from_this();
}

TweenPtr Sequence::Join(TweenPtr tween)
{
    Place(_lastStart, std::move(tween));
    return shared_from_this();
}

TweenPtr Sequence::AppendInterval(double seconds)
{
    SetDuration(Duration() + seconds);
    return shared_from_this();
}

void Sequence::ShowAll(double local)
{
    // A tween not reached yet is not begun, so it starts from where the tweens before it leave their target. One
    // begun in an earlier loop goes back to its start first, and the tweens reached, shown after it, have the last say.
    for (auto& entry : _entries)
        if (local < entry.at && entry.tween->_started)
            entry.tween->Show(0);
    for (auto& entry : _entries)
        if (local >= entry.at && entry.tween->Show(local - entry.at) && !entry.tween->_finished)
            entry.tween->Complete();
}

void Sequence::Apply(double local, int loop)
{
    auto forward = [this](int l) { return Loop() != LoopType::Yoyo || l % 2 == 0; };
    // A loop left behind first shows its end, so that nothing stops halfway when a frame skips past it.
    if (loop != _lastLoop) {
        ShowAll(forward(_lastLoop) ? Duration() : 0);
        _lastLoop = loop;
    }
    ShowAll(local);
}

void Sequence::OnKilled()
{
    for (auto& entry : _entries)
        entry.tween->Kill();
}

} // namespace mibble::engine
