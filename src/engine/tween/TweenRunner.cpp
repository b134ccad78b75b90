#include "engine/tween/TweenRunner.h"
#include "engine/core/Weak.h"

#include <algorithm>

namespace mibble::engine {

TweenRunner::~TweenRunner()
{
    // At teardown the tasks that await are being destroyed by their owners: nothing resumes from here.
    _tweens.clear();
}

void TweenRunner::Update(double deltaSeconds)
{
    // Tweens made while others resume their awaiting tasks start on the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr tween = _tweens[i];
        if (tween->InSequence())
            continue;
        tween->Advance(deltaSeconds);
    }
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->Active() || t->InSequence(); });
}

void TweenRunner::KillOf(const Lifetime& target)
{
    auto token = target.Token();
    auto snapshot = _tweens;
    for (auto& tween : snapshot)
        if (tween->Targets(token))
            tween->Kill();
}

std::size_t TweenRunner::Count() const
{
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return t->Active() && !t->InSequence(); }));
}

} // namespace mibble::engine
