/*
 * Drives a countdown by hand: each Tick hands over a frame's seconds, and the listeners record
 * what the timer reports. No real time passes, so the expected values follow from the ticks alone.
 * Together the tests pin down rounding, large and empty lengths, overshoot, silent stops and
 * negative lengths.
 */
#include "services/timers/Timer.h"

#include <gtest/gtest.h>
#include <vector>

using namespace mibble::services::timers;

namespace {

struct Recorded {
    int timeUp = 0;
    int stops = 0;
    std::vector<float> progress;
};

// The callbacks capture `this`, so a copy's subscriptions would still write to the object they
// were made on.
struct Listening {
    explicit Listening(Timer& timer)
        : up(timer.AddOnTimeIsUpListener([this] { ++seen.timeUp; })),
          progress(timer.AddOnProgressListener([this](float p) { seen.progress.push_back(p); })),
          stop(timer.AddOnStopListener([this] { ++seen.stops; }))
    {
    }
    Recorded seen;
    mibble::engine::Subscription up, progress, stop;
};

TEST(Timer, CountsWholeSecondsRoundedUpAndKeepsFractionsOfMilliseconds)
{
    Timer timer(90);
    timer.Start();
    EXPECT_EQ(timer.TimeLeft(), 90);
    for (int i = 0; i < 30; ++i)
        timer.Tick(1.0 / 60);
    // 89.5 s are left, which rounds up to 90; the next half second makes it 89.
    EXPECT_EQ(timer.TimeLeft(), 90);
    for (int i = 0; i < 30; ++i)
        timer.Tick(1.0 / 60);
    EXPECT_EQ(timer.TimeLeft(), 89);
    // A minute of 60 Hz frames takes off a minute, not 59.4 seconds.
    for (int i = 0; i < 3600; ++i)
        timer.Tick(1.0 / 60);
    EXPECT_EQ(timer.TimeLeft(), 29);
}

TEST(Timer, LongLengthsDoNotOverflow)
{
    // Fits a 32-bit int as seconds, but not as milliseconds: 2'000'000'000'000.
    Timer timer(2'000'000'000);
    EXPECT_EQ(timer.TimeLeft(), 2'000'000'000);
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
}

TEST(Timer, OvershootEndsOnceWithProgressZero)
{
    Timer timer(1);
    Listening listening(timer);
    timer.Start();
    timer.Tick(0.25);
    timer.Tick(5.0);
    timer.Tick(1.0);
    EXPECT_EQ(listening.seen.timeUp, 1);
    // A quarter second off one leaves 0.75. The 5 s tick is cut at zero, and the tick after the
    // end reports nothing.
    EXPECT_EQ(listening.seen.progress, (std::vector<float>{0.75f, 0.0f}));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST(Timer, StopNotifiesOnlyWhenAsked)
{
    Timer timer(10);
    Listening listening(timer);
    timer.Start();
    timer.Stop();
    timer.Start();
    timer.Stop(StopNotice::Silent);
    // Stop without an argument is as silent as StopNotice::Silent.
    EXPECT_EQ(listening.seen.stops, 0);
    timer.Stop(StopNotice::Notify);
    EXPECT_EQ(listening.seen.stops, 1);
    timer.Tick(1);
    EXPECT_TRUE(listening.seen.progress.empty());
}

TEST(Timer, NoLengthGivesProgressZeroAndResetRestoresLength)
{
    Timer empty(0);
    Listening listening(empty);
    empty.Start();
    empty.Tick(0.016);
    EXPECT_EQ(listening.seen.timeUp, 1);
    // Zero time left of a zero length must give 0, not the NaN of 0/0.
    EXPECT_EQ(listening.seen.progress, std::vector<float>{0.0f});

    Timer timer(3);
    timer.Start();
    timer.Tick(2);
    timer.Reset();
    EXPECT_EQ(timer.TimeLeft(), 3);
    EXPECT_TRUE(timer.IsRunning());
}

TEST(Timer, DeadlineInThePastGivesNegativeLength)
{
    auto now = std::chrono::system_clock::now();
    Timer timer(now - std::chrono::milliseconds(5500), now);
    // Rounding up moves towards zero here: -5.5 s becomes -5, not -6.
    EXPECT_EQ(timer.TimeLeft(), -5);
    EXPECT_FALSE(timer.IsRunning());
}

} // namespace
