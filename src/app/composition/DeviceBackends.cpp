/*
 * Makes the back ends for a real Linux desktop and returns them as one value. Several of them use
 * others made earlier, such as files and permissions, so the order of the lines matters. Those
 * links point at the heap objects, not at the local struct, and so they still hold after it is
 * moved to the caller.
 */
#include "app/composition/App.h"
#include "engine/ports/Notifications.h"
#include "engine/ports/Permissions.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/clock/Clocks.h"
#include "platform/device/LinuxDevice.h"
#include "engine/core/Log.h"
#include "platform/display/SdlDisplay.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"
#include "platform/notifications/SystemdReminders.h"
#include "platform/notifications/UserManager.h"
#include "platform/permissions/PermissionFile.h"
#include "platform/speech/MicrophoneSpeech.h"
#include "platform/speech/WordDecoder.h"

#include <random>

namespace mibble::app {

Backends DeviceBackends(const AppOptions& options, const Settings& settings)
{
    Backends b;
    b.clock = std::make_unique<platform::SystemClock>();
    // Seeded from the system's random source, so runs differ from one another.
    b.random = std::make_unique<platform::SeededRandom>(std::random_device{}());
    auto display = std::make_shared<platform::SdlDisplay>("Mibble", options.size,
                                                          options.fullscreen ? platform::WindowMode::Fullscreen : platform::WindowMode::Windowed);
    b.display = display;
    // Display and window share ownership of one object, which lives until both pointers are
    // dropped.
    b.window = display;
    b.images = std::make_unique<platform::SdlImageCodec>();
    b.files = std::make_unique<platform::PosixFileSystem>();
    // The icon is optional: if it cannot be read or decoded, the window stays open without it.
    try {
        display->SetIcon(b.images->Decode(b.files->Read(options.packDir / "art" / "app" / "icon.png")));
    } catch (const std::exception& e) {
        engine::Log::Warning("The window has no icon: {}", e.what());
    }
    b.device = std::make_unique<platform::LinuxDevice>(platform::LinuxDevice::Options{MIBBLE_VERSION, "mibble-device-id", "/", {}});
    b.http = std::make_unique<platform::CurlHttp>(settings.Get("caFile"));
    b.audio = platform::OpenSpeakerOrSilence();
    b.permissions = std::make_unique<platform::PermissionFile>(*b.files, options.dataDir, platform::OpenWithDesktop);
    // Declared after the permissions, so it goes first.
    b.speech = std::make_unique<platform::MicrophoneSpeech>(platform::InstalledSpeechModel(), [permissions = b.permissions.get()] {
        // Looked up each time the function is called rather than once at start-up.
        return permissions->IsGranted(engine::Permission::Microphone);
    });
    // Shared because std::function needs a callable that can be copied; the captured pointer also
    // keeps the manager alive for the reminders that refer to it.
    auto manager = std::make_shared<platform::SystemctlUserManager>();
    // The data folder is captured by value, since options is only a reference and this function is
    // called later.
    b.reminders = [files = b.files.get(), dataDir = options.dataDir, manager]() -> std::unique_ptr<engine::INotifications> {
        // On Linux /proc/self/exe links to the running program, so the command names this
        // executable wherever it was started from.
        return std::make_unique<platform::SystemdReminders>(
            *files, *manager, platform::ReminderCommand{std::filesystem::read_symlink("/proc/self/exe"), dataDir}, platform::DefaultUserUnitFolder());
    };
    return b;
}

} // namespace mibble::app
