/*
 * Composes the app from its back ends, starts it and takes it down in a fixed order. The
 * constructor builds the engine, storage and the project container, fills that container and
 * registers the scenes, but loads none. Start sets a coroutine going that loads the lasting
 * screens and then initialises the services, and Run drives the frames that move it on.
 */
#include "app/composition/App.h"

#include "app/composition/GameScenes.h"
#include "app/composition/MenuScene.h"
#include "app/composition/ScreensScene.h"
#include "app/composition/ServicesInstaller.h"
#include "app/options/InstanceLock.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Files.h"
#include "engine/ports/Http.h"
#include "engine/ports/Images.h"
#include "engine/ports/Notifications.h"
#include "engine/ports/Permissions.h"
#include "engine/ports/Speech.h"
#include "engine/ports/Video.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "platform/speech/NullSpeech.h"
#include "platform/video/FfmpegVideo.h"

#include <stdexcept>

namespace mibble::app {

// Defined here, where the port headers are included: the header only declares those types, and a
// unique_ptr needs the complete type to delete its object.
Backends::Backends() = default;
Backends::~Backends() = default;
Backends::Backends(Backends&&) noexcept = default;
Backends& Backends::operator=(Backends&&) noexcept = default;

App::App(AppOptions options, Settings settings, Backends backends)
    : _options(std::move(options)), _settings(std::move(settings)), _backends(std::move(backends))
{
    // Checked before the lock is taken, so a missing pack fails before the data folder is claimed.
    if (!std::filesystem::exists(_options.packDir / "pack.json"))
        throw std::runtime_error("no content pack at " + _options.packDir.string() + " (build it with ./run)");
    _lock = std::make_unique<InstanceLock>(_options.dataDir);
    // Default back ends are filled in before InstallServices, which is handed the whole app.
    if (!_backends.speech)
        _backends.speech = std::make_unique<platform::NullSpeech>();
    if (!_backends.video)
        _backends.video = std::make_unique<platform::FfmpegVideo>();
    // The clock must be given, as must files and http below, since they are dereferenced
    // unchecked; window and display may be null.
    _engine = std::make_unique<engine::Engine>(*_backends.clock, _backends.window.get(), _backends.display.get());
    _events = std::make_unique<engine::EventSystem>(*_engine);
    _preferences = std::make_unique<engine::PreferenceStore>(*_backends.files, _options.dataDir / "preferences.json");
    _http = std::make_unique<engine::HttpClient>(*_backends.http);
    _services = std::make_unique<engine::Container>(nullptr, "project");
    InstallServices(*this);
    // Resolved once, after InstallServices has filled the container; the callback keeps a plain
    // pointer for use on each frame.
    _tweening = _engine->OnFrame(engine::FramePhase::Update,
                                 [tweens = &_services->Resolve<engine::TweenRunner>()](double dt) { tweens->Update(dt); });
    RegisterScreensScene(*this);
    RegisterMenuScene(*this);
    RegisterGameScenes(*this);
}

// Tasks are cancelled before anything is destroyed, because StartUp holds a plain pointer to the
// app and uses its services when it resumes.
App::~App()
{
    // Scenes go first, since their components use the services; the services before the engine, whose clock their
    // waits are on.
    _tasks.CancelAll();
    _engine->Scenes().Clear();
    _services.reset();
    _events.reset();
    _engine.reset();
    _lock.reset();
}

engine::Task<> App::StartUp(App* app)
{
    // Awaited first, because the services may show screens as soon as they are initialised: the
    // age gate, for one, is queued on a navigator from the project container.
    co_await LoadScreensScene(app);
    app->_services->Initialize();
}

void App::Start() { _tasks.Start(StartUp(this)); }

void App::Run() { _engine->Run(); }

} // namespace mibble::app
