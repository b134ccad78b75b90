/*
 * Runs the timers service inside a small app on a virtual clock and checks its timers, its expiry
 * signals and the deadlines it stores. Pass moves the clock and the engine together, and each
 * expiry arrives over the bus into `fired`. The preference store belongs to the test rather than
 * to the run, so a second AppRun on it acts as a restart of the app.
 */
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/clock/Clocks.h"
#include "platform/files/PosixFileSystem.h"
#include "services/timers/TimersInstaller.h"
#include "services/timers/TimersService.h"

#include "../../platform/TempFolder.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services::timers;
using namespace std::chrono_literals;

namespace {

const auto kStart = std::chrono::sys_days{std::chrono::January / 31 / 2026} + 9h;

// One run of the app: its clock, engine and container over a preference file that outlives it.
struct AppRun {
    AppRun(engine::PreferenceStore& store, std::chrono::system_clock::time_point start) : clock(start)
    {
        container.BindInstance(bus);
        InstallTimersService(container, engine, store);
        expired = bus.Subscribe<TimerExpiredSignal>([this](const TimerExpiredSignal& s) { fired.push_back(s.key); });
    }
    void Pass(double seconds, double frame = 0.1)
    {
        // The margin absorbs rounding: ten additions of 0.1 give slightly less than 1, which would
        // otherwise run an eleventh frame for Pass(1).
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            // The clock moves before the frame, so code run by the frame reads the time at the
            // frame's end.
            clock.Sleep(frame);
            engine.Frame(frame);
        }
    }
    ITimersService& Timers() { return container.Resolve<ITimersService>(); }

    // The clock is declared before the engine because the engine's initializer takes it.
    platform::VirtualClock clock;
    engine::Engine engine{clock, nullptr, nullptr};
    engine::SignalBus bus;
    engine::Container container;
    engine::Subscription expired;
    std::vector<std::string> fired;
};

struct TimersServiceTest : ::testing::Test {
    TimersServiceTest()
    {
        // The sink is shared by the whole process and this one captures `this`, so the destructor
        // must put the former sink back before the fixture goes.
        previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(line);
        });
    }
    ~TimersServiceTest() override { engine::Log::SetSink(previous); }

    fixtures::TempFolder folder;
    platform::PosixFileSystem files;
    engine::PreferenceStore store{files, folder / "preferences.json"};
    engine::Log::Sink previous;
    std::vector<std::string> errors;
};

TEST_F(TimersServiceTest, CountsDownOnFramesAndSignalsOnce)
{
    AppRun run(store, kStart);
    auto& timers = run.Timers();
    Timer& timer = timers.SetupTimer("reward", kStart + 2s);
    EXPECT_TRUE(timer.IsRunning());
    // What is stored is the absolute deadline in milliseconds since the epoch, not the time left.
    EXPECT_EQ(store.GetString("TIMERS_DICTIONARY_KEY/reward"),
              std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>((kStart + 2s).time_since_epoch()).count()));
    EXPECT_FALSE(timers.IsExpired("reward"));
    // 1.9 s stays short of the 2 s deadline; the next 0.3 s crosses it at 2.2 s.
    run.Pass(1.9);
    EXPECT_TRUE(run.fired.empty());
    run.Pass(0.3);
    EXPECT_EQ(run.fired, std::vector<std::string>{"reward"});
    EXPECT_TRUE(timers.IsExpired("reward"));
    run.Pass(2);
    EXPECT_EQ(run.fired.size(), 1u);

    // A new deadline restarts the same timer.
    EXPECT_EQ(&timers.SetupTimer("reward", run.clock.Now() + 1s), &timer);
    // The reference from the first setup stays valid, and the reused timer signals a second time.
    run.Pass(1.1);
    EXPECT_EQ(run.fired.size(), 2u);
}

TEST_F(TimersServiceTest, PastDeadlineGivesStoppedTimerThatNeverSignals)
{
    AppRun run(store, kStart);
    Timer& timer = run.Timers().SetupTimer("late", kStart - 5s);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(run.Timers().IsExpired("late"));
    EXPECT_TRUE(run.Timers().Has("late"));
    run.Pass(1);
    EXPECT_TRUE(run.fired.empty());
}

TEST_F(TimersServiceTest, UnknownNamesAreExpiredAbsentAndLogged)
{
    AppRun run(store, kStart);
    auto& timers = run.Timers();
    EXPECT_TRUE(timers.IsExpired("nothing"));
    EXPECT_FALSE(timers.Has("nothing"));
    // An unknown name gives the present time, which is still kStart because no frame has passed.
    EXPECT_EQ(timers.GetExpirationDateTime("nothing"), kStart);
    EXPECT_EQ(timers.GetTimer("nothing"), nullptr);
    // Four lookups leave only two error lines.
    EXPECT_EQ(errors, (std::vector<std::string>{"Key not found!", "Key not found!"}));
}

TEST_F(TimersServiceTest, RestartResumesFromTheStoredDeadline)
{
    {
        // The inner block destroys the first run before the second one starts, so only the store
        // carries over.
        AppRun first(store, kStart);
        first.Timers().SetupTimer("gift", kStart + 100s);
        first.Timers().SetupTimer("old", kStart + 1s);
        first.Pass(1.5);
        EXPECT_EQ(first.fired, std::vector<std::string>{"old"});
    }
    AppRun second(store, kStart + 60s);
    auto& timers = second.Timers();
    timers.Bootstrap();
    ASSERT_NE(timers.GetTimer("gift"), nullptr);
    EXPECT_TRUE(timers.GetTimer("gift")->IsRunning());
    // 100 s minus the 60 s between the starts. The 1.5 s played in the first run do not count
    // extra, as the deadline is absolute.
    EXPECT_EQ(timers.GetTimer("gift")->TimeLeft(), 40);
    // Its deadline, 1 s after kStart, had passed before this run began, so it comes back stopped
    // and does not signal again.
    EXPECT_FALSE(timers.GetTimer("old")->IsRunning());
    second.Pass(40.1);
    EXPECT_EQ(second.fired, std::vector<std::string>{"gift"});
}

} // namespace
