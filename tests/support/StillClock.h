// A clock that moves only when a test sleeps on it, for engines run frame by frame.
#pragma once
#include "engine/ports/Clock.h"

namespace mibble::test_support {

class StillClock final : public engine::IClock {
public:
    double Monotonic() override { return _elapsed; }
    std::chrono::system_clock::time_point Now() override { return {}; }
    void Sleep(double seconds) override { _elapsed += seconds; }
    bool Virtual() const override { return true; }

private:
    double _elapsed = 0;
};

} // namespace mibble::test_support
