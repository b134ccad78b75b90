// A chance roller whose misses make the next success likelier; a success starts over.
#pragma once
#include "engine/ports/Clock.h"

namespace mibble::utils {

class PseudoRandomProc {
public:
    PseudoRandomProc(engine::IRandom& random, float defaultChance) : _random(random), _defaultChance(defaultChance) {}

    bool Proc() { return Proc(_defaultChance); }
    // Rolls with `chance` in place of the default, which stays as it was. A chance of 0 or less never succeeds.
    bool Proc(float chance);
    void Reset() { _prevChance = 1; }
    void Reset(float defaultChance)
    {
        _defaultChance = defaultChance;
        _prevChance = 1;
    }

    // What a roll must not exceed to succeed now.
    float Threshold(float chance) const { return chance / _prevChance; }

private:
    engine::IRandom& _random;
    float _prevChance = 1;
    float _defaultChance;
};

} // namespace mibble::utils
