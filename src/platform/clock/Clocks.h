// The device's clocks, a virtual clock for tests and the driver, and a seeded generator.
#pragma once
#include "engine/ports/Clock.h"

#include <random>

namespace mibble::platform {

class SystemClock final : public engine::IClock {
public:
    double Monotonic() override;
    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
    void Sleep(double seconds) override;
    bool Virtual() const override { return false; }
};

// Starts at a given calendar time and moves only when told.
class VirtualClock final : public engine::IClock {
public:
    explicit VirtualClock(std::chrono::system_clock::time_point start) : _start(start) {}
    double Monotonic() override { return _elapsed; }
    std::chrono::system_clock::time_point Now() override;
    void Sleep(double seconds) override { _elapsed += seconds > 0 ? seconds : 0; }
    bool Virtual() const override { return true; }

private:
    std::chrono::system_clock::time_point _start;
    double _elapsed = 0;
};

class SeededRandom final : public engine::IRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
    std::uint64_t Next() override { return _engine(); }

private:
    std::mt19937_64 _engine;
};

} // namespace mibble::platform
