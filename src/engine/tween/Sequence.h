// Tweens and gaps laid out on one timeline that plays, loops, pauses and dies as one tween.
#pragma once
#include "engine/tween/Tween.h"

#include <vector>

namespace mibble::engine {

class Sequence : public Tween {
public:
    Sequence() : Tween(0, std::nullopt) { UseEase(Ease::Linear); }

    // After everything so far.
    TweenPtr Append(TweenPtr tween);
    // Alongside the last appended tween.
    TweenPtr Join(TweenPtr tween);
    TweenPtr AppendInterval(double seconds);

protected:
    void Apply(double local, int loop) override;
    void OnKilled() override;

private:
    struct Entry {
        double at;
        TweenPtr tween;
    };
    void Place(double at, TweenPtr tween);
    void ShowAll(double local);

    std::vector<Entry> _entries;
    double _lastStart = 0;
    int _lastLoop = 0;
};

} // namespace mibble::engine
