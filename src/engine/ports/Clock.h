// Where time comes from: the wall clock of the device, or a virtual one that a test moves by hand.
#pragma once
#include <chrono>
#include <cstdint>

namespace mibble::engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds on a monotonic clock, for the frame loop.
    virtual double Monotonic() = 0;
    // The calendar time as the device reports it, in UTC.
    virtual std::chrono::system_clock::time_point Now() = 0;
    // Lets `seconds` pass: sleeps on a real clock, advances a virtual one.
    virtual void Sleep(double seconds) = 0;
    virtual bool Virtual() const = 0;
};

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual std::uint64_t Next() = 0;
    // A uniform real in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // A uniform integer in [low, high).
    int Range(int low, int high) { return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low)); }
    float Range(float low, float high) { return low + static_cast<float>(Uniform()) * (high - low); }
};

} // namespace mibble::engine
