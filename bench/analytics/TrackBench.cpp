// The cost of tracking one event through the analytics service while 10,000 events wait in the collector's
// queue, the collector being out of reach.
#include "analytics/service/AnalyticsInstaller.h"
#include "corvel/CorvelInstaller.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Clock.h"
#include "engine/tasks/Scheduler.h"

#include <benchmark/benchmark.h>
#include <map>

using namespace mibble;

namespace {

// Each reading of the calendar is a millisecond later, as on a device tracking briskly.
class TickingClock final : public engine::IClock {
public:
    // Standing still at zero, this clock measures no elapsed time; only the calendar below moves.
    double Monotonic() override { return 0; }
    // The step is added before the value is returned, so no two readings are equal and the first
    // is already one millisecond past the starting midnight.
    std::chrono::system_clock::time_point Now() override { return _now += std::chrono::milliseconds(1); }
    void Sleep(double) override {}
    bool Virtual() const override { return true; }

private:
    std::chrono::system_clock::time_point _now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 31);
};

class FixedRandom final : public engine::IRandom {
public:
    // The added constant is odd, so the sum, wrapping at 64 bits, runs through all 2^64 values
    // before one comes back. The sequence is the same on each run, which keeps runs comparable.
    std::uint64_t Next() override { return _state += 0x9e3779b97f4a7c15ull; }

private:
    std::uint64_t _state = 1;
};

class MemoryFiles final : public engine::IFileSystem {
public:
    // A path that was never written throws std::out_of_range here, so a caller has to ask Exists
    // first.
    std::vector<std::uint8_t> Read(const std::filesystem::path& path) override { return _files.at(path); }
    void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override { _files[path] = bytes; }
    bool Exists(const std::filesystem::path& path) override { return _files.contains(path); }
    void Remove(const std::filesystem::path& path) override { _files.erase(path); }
    // The right side of the assignment is evaluated first, so a missing source throws before an
    // entry for the target is made. The bytes are copied before the old entry goes.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { _files[to] = _files.at(from), _files.erase(from); }
    void CreateDirectories(const std::filesystem::path&) override {}
    std::vector<std::filesystem::path> List(const std::filesystem::path&) override { return {}; }

private:
    // Contents stay in memory, so a save costs a copy and the disk's speed does not enter the
    // figure.
    std::map<std::filesystem::path, std::vector<std::uint8_t>> _files;
};

// A collector that never answers.
class SilentHttp final : public engine::IHttp {
public:
    // Ids count up from 1, so each request gets its own, though Poll never reports any of them as
    // finished.
    RequestId Start(const engine::HttpRequest&) override { return ++_last; }
    void Cancel(RequestId) override {}
    std::vector<std::pair<RequestId, engine::HttpResponse>> Poll() override { return {}; }
    std::size_t InFlight() const override { return 0; }

private:
    RequestId _last = 0;
};

void TrackWithTenThousandQueued(benchmark::State& state)
{
    engine::Scheduler scheduler;
    TickingClock clock;
    FixedRandom random;
    MemoryFiles files;
    SilentHttp http;
    engine::HttpClient client(http);
    engine::PreferenceStore store(files, "/data/preferences.json");
    // Locals are destroyed in reverse order: the container goes first, while the store, files,
    // client and clock handed to the installers below still exist.
    engine::Container container;
    corvel::InstallCorvel(container, {"token", "", "http://127.0.0.1:9", ""},
                          {store, files, "/data", client, clock, random, {.osName = "linux"}, {1280, 800, 200}});
    analytics::InstallAnalytics(container, {}, store, clock);
    auto initialize = container.Resolve<corvel::Corvel>().Initialize("token", false);
    auto& service = container.Resolve<analytics::IAnalyticsService>();
    auto boot = service.Bootstrap(false);
    // The scheduler has not been stepped yet, so both tasks must have finished within the calls
    // that started them. If either has not, the run is reported as an error instead of timing a
    // service that is half started.
    if (!initialize.Done() || !boot.Done()) {
        state.SkipWithError("start-up did not end");
        return;
    }
    // The backlog is built outside the timed loop, so its cost is not part of the result.
    for (int i = 0; i < 10000; ++i)
        service.TrackEvent("game", "level_step_completed", corvel::Params{{"lvl_name", "cat"}, {"lvl_step", i}});
    scheduler.Step(1);   // the burst's saves run once

    // The scheduler is not stepped in here, so work that waits for a step is left out of the time.
    for (auto _ : state)
        service.TrackEvent("game", "level_step_completed", corvel::Params{{"lvl_name", "cat"}, {"lvl_step", std::int32_t(1)}});
}

} // namespace

// Each iteration tracks one more event, so the count is fixed: the total goes from 10,000 to
// 12,000. Left to choose for itself, the library would run more iterations on a faster machine and
// measure a different backlog.
BENCHMARK(TrackWithTenThousandQueued)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_MAIN();
