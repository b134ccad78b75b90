/*
 * Fills the app's container: first the ports and the objects the app owns, then one service after
 * another, mostly as factories that resolve what they need from the container. Several installers
 * are handed plain values instead, such as settings, paths and the device facts, and these are
 * read once, while InstallServices runs. Remote texts and the local time are passed as functions,
 * so they are looked up at each call. What is resolved during installation has to be bound further
 * up, which is why the order of the calls matters.
 */
#include "app/composition/ServicesInstaller.h"

#include "analytics/service/AnalyticsInstaller.h"
#include "app/bootstrap/BootstrapService.h"
#include "engine/json/Json.h"
#include "content/assets/AssetCatalogue.h"
#include "content/assets/AssetsInstallers.h"
#include "content/order/ContentOrderInstaller.h"
#include "content/provider/AssetProviderInstaller.h"
#include "corvel/CorvelInstaller.h"
#include "corvel/core/DeviceProviders.h"
#include "corvel/vantrix/Vantrix.h"
#include "app/composition/App.h"
#include "flow/FlowInstaller.h"
#include "flow/music/BackgroundAudioPlayerInstaller.h"
#include "menu/MainMenuInstaller.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/pause/PauseScreensInstaller.h"
#include "ui/transition/TransitionInstaller.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Files.h"
#include "engine/ports/Images.h"
#include "engine/ports/Notifications.h"
#include "engine/ports/Permissions.h"
#include "engine/ports/Speech.h"
#include "engine/ports/Video.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/EventSystem.h"
#include "platform/clock/LocalTime.h"
#include "services/app_state/AppStateInstaller.h"
#include "services/audio/AudioInstaller.h"
#include "services/configs/ConfigsInstaller.h"
#include "services/input/InputInstaller.h"
#include "services/network/NetworkInstaller.h"
#include "services/notification/NotificationInstaller.h"
#include "services/pause/PauseInstaller.h"
#include "services/profile/ProfileInstaller.h"
#include "services/remote_config/RemoteConfigService.h"
#include "services/permissions/PermissionInstaller.h"
#include "services/saving/ILifecycleEvents.h"
#include "services/saving/SavingService.h"
#include "services/scenes/ScenesInstaller.h"
#include "services/session/SessionInstaller.h"
#include "services/timers/LocalClock.h"
#include "services/timers/TimersInstaller.h"
#include "ui/screens/wrapper/ScreenCatalogueInstaller.h"

namespace mibble::app {

using namespace services;

namespace {

// The ports and the objects the app owns, for installers and factories to resolve.
void BindPorts(App& app, engine::Container& c)
{
    // These objects belong to the app and its ports, not to the container, so they have to outlive
    // whatever resolves them. The installers and factories further down rely on them, for example
    // the saving service on the preference store, so this function runs before the rest.
    c.BindInstance(app.Engine());
    c.BindInstance(app.Engine().Scenes());
    c.BindInstance(app.Events());
    c.BindInstance(app.Preferences());
    c.BindInstance(app.Http());
    c.BindInstance(*app.Ports().clock);
    c.BindInstance(*app.Ports().random);
    c.BindInstance(*app.Ports().files);
    c.BindInstance(*app.Ports().images);
    c.BindInstance(*app.Ports().device);
    c.BindInstance(*app.Ports().video);
    c.BindInstance(*app.Ports().speech);
    c.BindInstance(const_cast<Settings&>(app.GetSettings()));
    // A run may have no display, and then no display is bound. Code that can run in that case has
    // to test the port before it resolves one; the installers below that take a display are given
    // the raw pointer, which may be null.
    if (app.Ports().display)
        c.BindInstance(*app.Ports().display);
    if (app.Ports().video)
        c.BindInstance(*app.Ports().video);
    c.BindInstance(app.Events());
}

// The defaults text is copied into the factory, because the factory can run after this function
// has returned and its argument is gone. The service's own factory resolves the Vantrix object,
// which therefore has to be bound by the time the service is made, not by the time of this call.
void InstallRemoteConfig(engine::Container& c, std::string defaults)
{
    c.BindSingle<remote_config::RemoteConfigDefaults>([defaults](engine::Container&) { return new remote_config::RemoteConfigDefaults(defaults); });
    c.BindSingle<remote_config::RemoteConfigService, remote_config::IRemoteConfigService>([](engine::Container& c) {
        return new remote_config::RemoteConfigService(c.Resolve<corvel::Vantrix>(), c.Resolve<remote_config::RemoteConfigDefaults>());
    });
}

// Asks the service anew at each call. The callers below wrap this in a function instead of keeping
// the string, so they see the value that holds when they need it, and the service is not resolved
// while they are being installed.
std::string RemoteText(engine::Container& c, const std::string& key)
{
    return c.Resolve<remote_config::IRemoteConfigService>().GetValue(key).StringValue();
}

// Lays the overlay's keys over the defaults: {"a":1,"b":2} with the overlay {"b":3} gives
// {"a":1,"b":3}. An empty overlay returns the defaults as they are, without parsing them, so their
// text stays unchanged. A given overlay has to be valid JSON, as it goes straight to the parser.
std::string WithOverlay(const std::string& defaults, const std::string& overlay)
{
    if (overlay.empty())
        return defaults;
    auto merged = engine::json::Parse(defaults);
    merged.update(engine::json::Parse(overlay));
    return merged.dump();
}

// Keeps the quiz section below well formed. That text is pasted in as a JSON value, so an empty
// one would give {"quizResultSectionData": } and could not be parsed; with the fallback it becomes
// {"quizResultSectionData": {}}.
std::string WithDefault(std::string text, const char* fallback) { return text.empty() ? fallback : text; }

// One setting is enough for true: its key has to end in "Url", and its value has to be non-empty
// and not a loopback address. A key such as corvelApiKey is passed over whatever it holds, and
// settings whose addresses are all empty or loopback give false.
bool AnyRemoteAddress(const Settings& settings)
{
    for (auto& [key, value] : settings.All())
        if (key.ends_with("Url") && !value.empty() && !Settings::IsLoopback(value))
            return true;
    return false;
}

} // namespace

void InstallServices(App& app)
{
    auto& c = app.Services();
    auto& engine = app.Engine();
    const auto& settings = app.GetSettings();
    BindPorts(app, c);
    c.BindSingle<engine::SignalBus>([](engine::Container&) { return new engine::SignalBus(); });
    c.BindSingle<engine::TweenRunner>([](engine::Container&) { return new engine::TweenRunner(); });
    ui::InstallScreenCatalogue(c);
    // The configuration assets come before the services that read them.
    configs::InstallConfigs(c, {*app.Ports().files, *app.Ports().audio, app.Options().packDir, settings.All()});

    // The key is copied into the factory at this point, so the factory does not depend on the
    // local settings reference. The service is given the container itself besides the signal bus.
    c.BindSingle<BootstrapService, bootstrap::IBootstrapService>([key = settings.Get("corvelApiKey")](engine::Container& c) {
        return new BootstrapService(c, c.Resolve<engine::SignalBus>(), key);
    });
    flow::InstallGameStateMachine(c);
    scenes::InstallScenes(c, engine);
    session::InstallSession(c, app.Preferences(), *app.Ports().clock, MIBBLE_VERSION);
    network::InstallNetwork(c);
    // The device facts are read here, once. The display pointer may be null at this point, in a
    // run that draws nothing.
    corvel::InstallCorvel(c, {settings.Get("corvelApiKey"), settings.Get("experimentUrl"), settings.Get("collectorUrl"), settings.Get("geoUrl")},
                          {app.Preferences(), *app.Ports().files, app.Options().dataDir, app.Http(), *app.Ports().clock, *app.Ports().random,
                           app.Ports().device->Facts(), corvel::ScreenFacts::Of(app.Ports().display.get())});
    // Packaged assets by reference; what the scenes register in the catalogue, they load through the service.
    c.BindSingle<content::assets::AssetCatalogue>([](engine::Container&) { return new content::assets::AssetCatalogue(); });
    // Resolves the catalogue during installation, so the binding just above has to come first.
    content::assets::InstallAssetsService(c, c.Resolve<content::assets::AssetCatalogue>());
    analytics::InstallAnalytics(c, {settings.Get("attributionAppId"), settings.Get("attributionDevKey")}, app.Preferences(), *app.Ports().clock);
    InstallRemoteConfig(c, WithOverlay(app.Ports().files->ReadText(app.Options().packDir / "config" / "remote_defaults.json"),
                                       app.Options().remoteOverlay));
    app_state::InstallAppState(c, engine, app.Http(), *app.Ports().device, {settings.Get("statusUrl"), AnyRemoteAddress(settings)});
    audio::InstallAudioService(c, engine, *app.Ports().audio);
    input::InstallInputService(c, engine);
    timers::InstallTimersService(c, engine, app.Preferences());
    // Captures the clock port as a raw pointer, so the port has to outlive the service. Now is
    // called each time the time is asked for, which keeps the answer current instead of fixing it
    // at installation.
    c.BindSingle<timers::LocalClock>([clock = app.Ports().clock.get()](engine::Container&) {
        return new timers::LocalClock{[clock] { return platform::LocalTime(clock->Now()); }};
    });
    c.BindSingle<saving::SavingService, saving::ISavingService>([](engine::Container& c) {
        return new saving::SavingService(c.Resolve<engine::PreferenceStore>(), c.Resolve<saving::ILifecycleEvents>());
    });
    // The quiz's result section has a remote key of its own.
    profile::InstallProfileService(
        c,
        {[&c] { return "{\"quizResultSectionData\": " + WithDefault(RemoteText(c, "quizResultSectionData"), "{}") + "}"; },
         [&c](const std::string& key) { return RemoteText(c, key); }},
        [clock = app.Ports().clock.get()] { return platform::LocalTime(clock->Now()); });
    permissions::InstallPermissionService(c, *app.Ports().permissions, app.Preferences());
    notification::InstallNotificationService(
        c, {app.Ports().reminders, [&c](const std::string& key) { return RemoteText(c, key); },
            [&c](const std::string& category, const std::string& action, const engine::json::Value& parameters) {
                // The analytics service is resolved when an event is reported, not while
                // notifications are installed. The JSON parameters are converted here to the type
                // that TrackEvent is given.
                c.Resolve<analytics::IAnalyticsService>().TrackEvent(category, action, corvel::Params::FromJson(parameters));
            },
            [clock = app.Ports().clock.get()] { return platform::LocalTime(clock->Now()); }});
    content::InstallContentOrder(c);
    ui::transition::InstallTransitionScreenDisplayer(c);
    minigame::InstallMiniGameSaver(c);
    minigame::InstallLevelCatalogue(c);
    minigame::pause::InstallHomeScreenProvider(c);
    pause::InstallPauseManager(c);
    content::InstallAssetProvider(c, {{app.Http(), *app.Ports().files, app.Preferences(), *app.Ports().images, *app.Ports().audio,
                                       app.Ports().display.get(), app.Options().dataDir},
                                      app.Options().packDir});
    minigame::InstallLevelCatalogue(c);
    // Made as they are installed, so they come last.
    menu::RecommendedGameSelectorInstaller(c, *app.Ports().random);
    flow::BackgroundAudioPlayerInstaller(c, *app.Ports().random, {"menuMusic1", "menuMusic2", "menuMusic3"}, 0.5f);
}

} // namespace mibble::app
