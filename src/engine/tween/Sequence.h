// Tweens, gaps and callbacks laid out on one timeline that plays, loops, pauses and dies as one tween.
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
    TweenPtr AppendCallback(std::function<void()> callback);
    // Runs once each time the timeline passes `at` going forward.
    TweenPtr InsertCallback(double at, std::function<void()> callback);

protected:
    void Apply(double local, int loop) override;
    void OnKilled() override;

private:
    struct Entry {
        double at;
        TweenPtr tween;
    };
    struct Callback {
        double at;
        std::function<void()> call;
    };
    void Place(double at, TweenPtr tween);
    void RunCallbacks(double from, double to);
    void ShowAll(double local);

    std::vector<Entry> _entries;
    std::vector<Callback> _callbacks;
    double _lastStart = 0;
    double _lastLocal = -1;
    int _lastLoop = 0;
};

} // namespace mibble::engine
