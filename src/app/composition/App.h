// The whole app, composed from the back ends it is given: the real device for `mibble`, a virtual one for the
// driver and the tests.
#pragma once
#include "app/options/AppOptions.h"
#include "app/options/Settings.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace mibble::engine {
class Engine;
class IClock;
class IRandom;
class IDisplay;
class IWindow;
class IImageCodec;
class IFileSystem;
class IDevice;
class IHttp;
class ISpeechRecognizer;
} // namespace mibble::engine

namespace mibble::app {

class InstanceLock;

struct Backends {
    Backends();
    ~Backends();
    Backends(Backends&&) noexcept;
    Backends& operator=(Backends&&) noexcept;

    std::unique_ptr<engine::IClock> clock;
    std::unique_ptr<engine::IRandom> random;
    // Both null for a run that never draws; one object may serve as both.
    std::shared_ptr<engine::IDisplay> display;
    std::shared_ptr<engine::IWindow> window;
    std::unique_ptr<engine::IImageCodec> images;
    std::unique_ptr<engine::IFileSystem> files;
    std::unique_ptr<engine::IDevice> device;
    std::unique_ptr<engine::IHttp> http;
    // Null where no microphone may be used: every recording then answers with an error.
    std::unique_ptr<engine::ISpeechRecognizer> speech;
};

// The real device's back ends; throws with one line when the window cannot open.
Backends DeviceBackends(const AppOptions& options);

class App {
public:
    // Throws std::runtime_error with one line when the pack is missing or the data folder is unusable.
    App(AppOptions options, Settings settings, Backends backends);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& Engine() { return *_engine; }
    Backends& Ports() { return _backends; }
    const AppOptions& Options() const { return _options; }
    const Settings& GetSettings() const { return _settings; }
    // Work that lasts as long as the app.
    engine::TaskScope& Tasks() { return _tasks; }

    // Loads the first scene; the frame loop then moves everything on.
    void Start();
    // Runs frames on the clock until the window closes or a quit is asked for.
    void Run();

private:
    AppOptions _options;
    Settings _settings;
    Backends _backends;
    std::unique_ptr<InstanceLock> _lock;
    std::unique_ptr<engine::Engine> _engine;
    engine::TaskScope _tasks;
};

} // namespace mibble::app
