// Minimised, the frame loop sleeps on the window until the system speaks or a waiting task is due, and time still
// runs as on the wall; restored, it paces frames again.
#include "engine/app/Engine.h"
#include "engine/ports/Clock.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace mibble::engine;

namespace {

// A wall clock that moves only when the loop sleeps or waits.
class HandClock final : public IClock {
public:
    double now = 0;
    double Monotonic() override { return now; }
    std::chrono::system_clock::time_point Now() override { return {}; }
    void Sleep(double seconds) override { now += seconds; }
    bool Virtual() const override { return false; }
};

// Sends each event at its time; a wait ends when asked or when the next event arrives.
class TimedWindow final : public IWindow {
public:
    explicit TimedWindow(HandClock& clock, std::vector<std::pair<double, WindowEvent>> events) : _clock(clock), _events(std::move(events)) {}
    std::vector<std::pair<double, double>> waits; // when, for how long

    std::vector<WindowEvent> PollEvents() override
    {
        std::vector<WindowEvent> out;
        while (!_events.empty() && _events.front().first <= _clock.now + 1e-9) {
            out.push_back(_events.front().second);
            _events.erase(_events.begin());
        }
        return out;
    }
    void WaitForEvents(double seconds) override
    {
        waits.emplace_back(_clock.now, seconds);
        double until = _clock.now + seconds;
        _clock.now = _events.empty() ? until : std::min(until, _events.front().first);
    }
    Size LogicalSize() const override { return {1280, 720}; }
    void SetTitle(const std::string&) override {}
    void StartTextInput() override {}
    void StopTextInput() override {}

private:
    HandClock& _clock;
    std::vector<std::pair<double, WindowEvent>> _events;
};

Task<> WakeTwice(HandClock* clock, std::vector<double>* woke)
{
    co_await Delay(1.3);
    woke->push_back(clock->now);
    co_await Delay(0.2);
    woke->push_back(clock->now);
}

TEST(MinimizedLoop, SleepsUntilAnEventOrADueTaskAndPacesFramesOnceRestored)
{
    HandClock clock;
    TimedWindow window(clock, {{0.0, MinimizeEvent{true}}, {2.0, MinimizeEvent{false}}, {2.5, QuitEvent{}}});
    Engine engine(clock, &window, nullptr);
    std::vector<double> frames;
    auto counting = engine.OnFrame(FramePhase::Update, [&](double) { frames.push_back(clock.now); });
    std::vector<double> woke;
    TaskScope scope;
    scope.Start(WakeTwice(&clock, &woke));
    engine.Run();

    // Each task resumed when it was due, on the wall's time.
    ASSERT_EQ(woke.size(), 2u);
    EXPECT_NEAR(woke[0], 1.3, 1e-6);
    EXPECT_NEAR(woke[1], 1.5, 1e-6);
    // Two seconds minimised cost a handful of frames, each wait at most half a second, none after the restore.
    ASSERT_FALSE(window.waits.empty());
    EXPECT_LE(window.waits.size(), 7u);
    for (auto [when, seconds] : window.waits) {
        EXPECT_LE(seconds, 0.5 + 1e-9);
        EXPECT_LT(when, 2.0);
    }
    // Restored, frames come at the frame rate again.
    auto restored = std::count_if(frames.begin(), frames.end(), [](double t) { return t >= 2.0; });
    EXPECT_NEAR(double(restored), 0.5 * engine.FrameRate(), 2);
}

} // namespace
