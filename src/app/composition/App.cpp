#include "app/composition/App.h"

#include "app/composition/BootScene.h"
#include "app/options/InstanceLock.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Files.h"
#include "engine/ports/Http.h"
#include "engine/ports/Images.h"
#include "engine/ports/Speech.h"
#include "platform/clock/Clocks.h"
#include "platform/device/LinuxDevice.h"
#include "platform/display/SdlDisplay.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"
#include "platform/speech/NullSpeech.h"

#include <stdexcept>

namespace mibble::app {

Backends::Backends() = default;
Backends::~Backends() = default;
Backends::Backends(Backends&&) noexcept = default;
Backends& Backends::operator=(Backends&&) noexcept = default;

Backends DeviceBackends(const AppOptions& options)
{
    Backends b;
    b.clock = std::make_unique<platform::SystemClock>();
    b.random = std::make_unique<platform::SeededRandom>(std::random_device{}());
    auto display = std::make_shared<platform::SdlDisplay>("Mibble", options.size,
                                                          options.fullscreen ? platform::WindowMode::Fullscreen : platform::WindowMode::Windowed);
    b.display = display;
    b.window = display;
    b.images = std::make_unique<platform::SdlImageCodec>();
    b.files = std::make_unique<platform::PosixFileSystem>();
    b.device = std::make_unique<platform::LinuxDevice>(platform::LinuxDevice::Options{MIBBLE_VERSION, "mibble-device-id", "/", {}});
    b.http = std::make_unique<platform::CurlHttp>();
    return b;
}

App::App(AppOptions options, Settings settings, Backends backends)
    : _options(std::move(options)), _settings(std::move(settings)), _backends(std::move(backends))
{
    if (!std::filesystem::exists(_options.packDir / "pack.json"))
        throw std::runtime_error("no content pack at " + _options.packDir.string() + " (build it with ./run)");
    _lock = std::make_unique<InstanceLock>(_options.dataDir);
    if (!_backends.speech)
        _backends.speech = std::make_unique<platform::NullSpeech>();
    _engine = std::make_unique<engine::Engine>(*_backends.clock, _backends.window.get(), _backends.display.get());
    RegisterBootScene(*this);
}

App::~App()
{
    _tasks.CancelAll();
    _engine.reset();
    _lock.reset();
}

void App::Start() { StartBootScene(*this); }

void App::Run() { _engine->Run(); }

} // namespace mibble::app
