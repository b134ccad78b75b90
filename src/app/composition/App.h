// The whole app, composed from the back ends it is given: the real device for `mibble`, a virtual one for the
// driver and the tests.
#pragma once
#include "app/options/AppOptions.h"
#include "app/options/Settings.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

namespace mibble::engine {
class Container;
class Engine;
class EventSystem;
class IClock;
class IRandom;
class IDisplay;
class IWindow;
class IImageCodec;
class IFileSystem;
class IDevice;
class IHttp;
class IAudio;
class IPermissions;
class INotifications;
class PreferenceStore;
class HttpClient;
class ISpeechRecognizer;
class IVideo;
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
    std::unique_ptr<engine::IAudio> audio;
    // Made by the app when not given.
    std::unique_ptr<engine::IVideo> video;
    std::unique_ptr<engine::IPermissions> permissions;
    // Makes the scheduler of reminders; each call a new one.
    std::function<std::unique_ptr<engine::INotifications>()> reminders;
    // Null where no microphone may be used: every recording then answers with an error.
    std::unique_ptr<engine::ISpeechRecognizer> speech;
};

// The real device's back ends; throws with one line when the window cannot open.
Backends DeviceBackends(const AppOptions& options, const Settings& settings);

class App {
public:
    // Throws std::runtime_error with one line when the pack is missing or the data folder is unusable.
    App(AppOptions options, Settings settings, Backends backends);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& Engine() { return *_engine; }
    engine::EventSystem& Events() { return *_events; }
    // The project-wide bindings (the signal bus first); scene containers are its children.
    engine::Container& Services() { return *_services; }
    Backends& Ports() { return _backends; }
    engine::PreferenceStore& Preferences() { return *_preferences; }
    engine::HttpClient& Http() { return *_http; }
    const AppOptions& Options() const { return _options; }
    const Settings& GetSettings() const { return _settings; }
    // Work that lasts as long as the app.
    engine::TaskScope& Tasks() { return _tasks; }

    // Loads the screens that stand over every scene, then starts the services and the flow; the frame loop then
    // moves everything on.
    void Start();
    // Runs frames on the clock until the window closes or a quit is asked for.
    void Run();

private:
    static engine::Task<> StartUp(App* app);

    AppOptions _options;
    Settings _settings;
    Backends _backends;
    std::unique_ptr<InstanceLock> _lock;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::EventSystem> _events;
    std::unique_ptr<engine::PreferenceStore> _preferences;
    std::unique_ptr<engine::HttpClient> _http;
    std::unique_ptr<engine::Container> _services;
    engine::Subscription _tweening;
    engine::TaskScope _tasks;
};

} // namespace mibble::app
