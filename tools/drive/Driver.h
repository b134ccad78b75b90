// The driver: the real app on a virtual clock with no window, touched only as a finger would touch it. One command
// in, one JSON answer out.
#pragma once
#include "app/options/AppOptions.h"
#include "engine/di/SignalBus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace mibble::app {
class App;
}

namespace mibble::engine {
class IFileSystem;
}

namespace mibble::drive {

struct DriverOptions {
    using FilesFactory = std::function<std::unique_ptr<engine::IFileSystem>()>;

    std::uint64_t seed = 1;
    std::string now = "2026-01-31T09:00:00";
    std::filesystem::path configFile;
    // Makes the file port; the real file system when empty (tests hand in one that fails on cue).
    FilesFactory files;
};

class Driver {
public:
    // Throws with one line when the app cannot start.
    Driver(app::AppOptions options, DriverOptions driverOptions);
    ~Driver();

    // Runs one command line and answers it.
    nlohmann::json Execute(const std::string& line);
    int Failures() const { return _failures; }
    // Every error line the app has logged since it started, oldest first.
    const std::vector<std::string>& Errors() const;
    app::App& App() { return *_app; }

    // Lets `seconds` of virtual time pass, frame by frame.
    void Wait(double seconds);
    // Closes the app as its window's close button does, so what an orderly quit saves is saved.
    void Quit();
    // Told, after each frame, the processor seconds its update took on the frame's thread (the benchmarks).
    void TimeFrames(std::function<void(double seconds)> observer) { _frameTimed = std::move(observer); }

private:
    void Frame(double seconds);

    class Impl;
    std::unique_ptr<app::App> _app;
    std::unique_ptr<Impl> _impl;
    engine::Subscription _soundsStarted;
    std::function<void(double)> _frameTimed;
    int _failures = 0;
};

} // namespace mibble::drive
