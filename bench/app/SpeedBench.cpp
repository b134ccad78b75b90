// How much faster than real time the whole app runs when nothing is drawn: a minute of virtual time in the driver.
#include "Driver.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using namespace mibble;

namespace {

void MinuteOfApp(benchmark::State& state)
{
    auto data = std::filesystem::temp_directory_path() / "mibble-bench-data";
    std::filesystem::remove_all(data);
    app::AppOptions options;
    options.dataDir = data;
    options.settingsFile = data / "no-settings.json";
    app::ResolveAppOptions(options, "1280x720", BENCH_BINARY);
    drive::Driver driver(options, {});
    for (auto _ : state)
        driver.Wait(60);
    state.counters["times_real_time"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MinuteOfApp)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
