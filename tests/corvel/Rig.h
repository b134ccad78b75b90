// What the SDK runs on in a test: real files and HTTP, a virtual calendar and frame clock, loopback servers.
#pragma once
#include "../platform/TempFolder.h"
#include "corvel/core/Corvel.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Scheduler.h"
#include "platform/clock/Clocks.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mibble::fixtures {

// A server on loopback in its own thread; handlers are set before Start.
class Loopback {
public:
    explicit Loopback(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(), std::string scheme = "http")
        : server(std::move(server)), _scheme(std::move(scheme))
    {
    }
    ~Loopback()
    {
        if (_thread.joinable()) {
            stopping = true;
            server->stop();
            _thread.join();
        }
    }
    void Start()
    {
        _port = server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { server->listen_after_bind(); });
        WaitRunning();
    }
    // On a port given, such as one that refused connections until now.
    void StartOn(int port)
    {
        if (!server->bind_to_port("127.0.0.1", port))
            throw std::runtime_error("port " + std::to_string(port) + " is taken");
        _port = port;
        _thread = std::thread([this] { server->listen_after_bind(); });
        WaitRunning();
    }
    std::string Url() const { return _scheme + "://127.0.0.1:" + std::to_string(_port); }
    int Port() const { return _port; }

    std::unique_ptr<httplib::Server> server;
    std::atomic<bool> stopping = false;

private:
    // A stop asked for before the server runs would be lost, and the join would never end.
    void WaitRunning()
    {
        while (!server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

// Collects log lines for a test and puts the old sink back afterwards.
class LogCapture {
public:
    LogCapture()
    {
        _previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }
    std::vector<std::string> Lines()
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    bool Contains(const std::string& text)
    {
        for (const auto& line : Lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    engine::Log::Sink _previous;
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

inline std::chrono::system_clock::time_point At(int year, unsigned month, unsigned day, int hour = 12)
{
    using namespace std::chrono;
    return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))) + hours(hour);
}

// One device: its data folder survives Restart, as an install survives an app restart.
struct Rig {
    explicit Rig(std::chrono::system_clock::time_point now = At(2026, 1, 31)) : clock(now) { Restart(); }

    void Restart()
    {
        corvel.reset();
        store.reset();
        store = std::make_unique<engine::PreferenceStore>(files, temp / "preferences.json");
    }

    corvel::CorvelPorts Ports()
    {
        return {*store, files, temp.Path(), client, clock, random, facts, screen};
    }

    corvel::Corvel& MakeCorvel(std::string geoUrl = {})
    {
        corvel = std::make_unique<corvel::Corvel>(Ports(), std::move(geoUrl));
        return *corvel;
    }

    // Steps 16 ms frames, sleeping a little in real time so loopback transfers move; the calendar follows.
    void Step(double seconds = 0.016)
    {
        scheduler.Step(seconds);
        clock.Sleep(seconds);
    }
    template <typename F> bool StepUntil(F done, double frameSeconds = 0.016, std::chrono::milliseconds real = std::chrono::seconds(20))
    {
        auto deadline = std::chrono::steady_clock::now() + real;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Pass(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.05)
            Step(0.05);
    }
    template <typename T> T Await(engine::Task<T> task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.Done(); })) << "task did not end";
        return task.Result();
    }

    engine::Scheduler scheduler;
    TempFolder temp;
    platform::PosixFileSystem files;
    platform::VirtualClock clock;
    platform::SeededRandom random{7};
    platform::CurlHttp http;
    engine::HttpClient client{http};
    engine::DeviceFacts facts{.deviceId = "hashed-id", .manufacturer = "Acme", .osName = "linux", .osVersion = "6.1",
                              .locale = "en-US", .language = "EN", .country = "US", .appVersion = "1.2.3"};
    corvel::ScreenFacts screen{1280, 800, 200};
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<corvel::Corvel> corvel;
};

} // namespace mibble::fixtures
