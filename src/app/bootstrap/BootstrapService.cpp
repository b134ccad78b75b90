/*
 * Runs the app's start-up as one coroutine and settles whether the user counts as strict. Each
 * service is resolved from the container when its step comes, and asynchronous steps are awaited
 * before the next begins. The outside world follows along through signals: progress, loading
 * state, and a last one when all is up. A step that throws a std::exception ends the sequence in
 * the Failed state. The age check is separate from the sequence and rests on one stored integer,
 * where 0 means not strict.
 */
#include "app/bootstrap/BootstrapService.h"

#include "analytics/service/IAnalyticsService.h"
#include "content/order/IGameContentOrderProvider.h"
#include "corvel/core/Corvel.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/tasks/Waits.h"
#include "engine/storage/PreferenceStore.h"
#include "minigame/progress/IMiniGameSaver.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/queue/QueueNavigator.h"
#include "services/app_state/IAppStateService.h"
#include "services/network/INetworkService.h"
#include "services/notification/INotificationService.h"
#include "services/profile/IProfileService.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/saving/ISavingService.h"
#include "services/session/IAppSessionService.h"
#include "services/session/migrations/Migrator.h"
#include "services/timers/ITimersService.h"
#include "ui/screens/age_gate/AgeAlertScreen.h"
#include "ui/screens/loading/LoadingSignals.h"

#include <memory>
#include <unicode/calendar.h>
#include <unicode/locid.h>

namespace mibble::app {

using namespace services;

BootstrapService::BootstrapService(engine::Container& container, engine::SignalBus& signals, std::string corvelApiKey)
    : _container(container), _signals(signals), _corvelApiKey(std::move(corvelApiKey))
{
}

// Initialize already calls this, so a further call would run the whole sequence a second time. The
// coroutine works through the plain pointer, which must stay valid while it runs.
void BootstrapService::Bootstrap() { _tasks.Start(Sequence(this)); }

// Sequence reports rising fractions from 0.3 to 0.99 and never 1; the end is told by
// GameBootstrappedSignal instead.
void BootstrapService::Progress(float progress) { _signals.Fire(bootstrap::AppLoadingProgressSignal{progress}); }

namespace {

// The calendars are made once so that their data is loaded before the first date is shown.
void AddCalendars()
{
    for (const char* locale : {"en@calendar=gregorian", "fa@calendar=persian", "ar@calendar=islamic-umalqura", "th@calendar=buddhist"}) {
        // Fresh for each locale: ICU calls do nothing when handed a status that already holds a
        // failure, so one missing calendar would otherwise make the later ones fail too.
        UErrorCode status = U_ZERO_ERROR;
        // createInstance passes ownership to the caller, so the calendar is freed at the end of
        // each pass.
        std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale(locale), status));
        if (U_FAILURE(status))
            engine::Log::Warning("calendar {} is not available", locale);
    }
}

// How long the loading screen waits quietly for a connection before it says so.
constexpr double kPatience = 4.0;

} // namespace

// The order of the steps is the contract here: a service may count on those started above it, so a
// step should not be moved without checking what it reads.
engine::Task<> BootstrapService::Sequence(BootstrapService* self)
{
    auto& c = self->_container;
    try {
        co_await engine::Delay(2.0);
        // The strict flag is false for everyone, and the tracking-consent step asks nothing of a desktop.
        const bool strict = false;
        c.Resolve<engine::Engine>().SetFrameRate(60);
        AddCalendars();
        self->Progress(0.3f);

        auto& sessions = c.Resolve<session::IAppSessionService>();
        // The session service starts first because the migrator needs its session number.
        // Migrations in turn run before the saving and profile services are started.
        sessions.Bootstrap();
        c.Resolve<session::Migrator>().Run(sessions.GetSessionNumber());
        // The hosted-analytics step has no dependencies to check here: its service is not connected.
        co_await c.Resolve<app_state::IAppStateService>().Bootstrap();

        auto& network = c.Resolve<network::INetworkService>();
        network.Bootstrap();
        if (!network.HasConnection()) {
            // The deadline is worked out once, when the lambda is made. Starting at 10.0 it is
            // 14.0: a connection at 12.0 ends the wait with no signal fired, and none by 14.0
            // leads to the waiting state below.
            co_await engine::WaitUntil([&network, deadline = engine::Scheduler::Current().Now() + kPatience] {
                return network.HasConnection() || engine::Scheduler::Current().Now() >= deadline;
            });
            if (!network.HasConnection()) {
                self->_signals.Fire(ui::AppLoadingStateSignal{ui::AppLoadingState::WaitingForConnection});
                // This wait has no deadline, so start-up stays here until there is a connection.
                co_await engine::WaitUntil([&network] { return network.HasConnection(); });
                // Fired only after WaitingForConnection, to take that state back; a quick
                // connection changes no state at all.
                self->_signals.Fire(ui::AppLoadingStateSignal{ui::AppLoadingState::Working});
            }
        }
        self->Progress(0.5f);

        auto& corvel = c.Resolve<corvel::Corvel>();
        // The attribution service is not connected, so it has no user id to give.
        corvel.SetAttributionIdGetter([] { return std::string(); });
        // The SDK comes up before analytics, one of whose modules is built on its Kestrel object.
        co_await corvel.Initialize(self->_corvelApiKey, strict);
        self->Progress(0.7f);

        // Returns after the attribution wait and the replay of held events, so what the later
        // steps track is passed on directly.
        co_await c.Resolve<analytics::IAnalyticsService>().Bootstrap(strict);
        co_await c.Resolve<remote_config::IRemoteConfigService>().Bootstrap();
        // Awaited to its end before the profile service starts.
        co_await c.Resolve<saving::ISavingService>().Bootstrap();
        c.Resolve<profile::IProfileService>().Bootstrap();
        self->Progress(0.9f);

        c.Resolve<content::IGameContentOrderProvider>().Bootstrap();
        c.Resolve<minigame::IMiniGameSaver>().Bootstrap();
        c.Resolve<timers::ITimersService>().Bootstrap();
        c.Resolve<notification::INotificationService>().Bootstrap();
        self->Progress(0.99f);

        // Set before the signal, so that a handler asking AppBootstrapped gets true.
        self->_appBootstrapped = true;
        self->_signals.Fire(bootstrap::GameBootstrappedSignal{});
    } catch (const std::exception& e) {
        // Nothing is retried or undone: services already started stay up, and the steps after the
        // failed one do not run.
        engine::Log::Error("start-up stopped: {}", e.what());
        self->_signals.Fire(ui::AppLoadingStateSignal{ui::AppLoadingState::Failed});
    }
}

engine::Task<bool> BootstrapService::CheckUserAgeOf(BootstrapService* self)
{
    auto& store = self->_container.Resolve<engine::PreferenceStore>({}, "BootstrapService");
    // With nothing stored the value is 1, so a new user counts as strict and is asked.
    const int stored = store.GetInt(STRICT_KEY, 1);
    if (stored == 0)
        co_return false;
    auto& alerts = self->_container.Resolve<navigation::QueueNavigator>(navigation::kRootAlertsNavigator, "BootstrapService");
    using ui::age_gate::BaseAgeAlert;
    auto& gate = alerts.Enqueue<ui::age_gate::AgeAlertScreen>(BaseAgeAlert::GetContextDecorator(STRICT_AGE, true));
    const bool passed = co_await gate.GetResult();
    // A failed gate writes back the value that was read, for example 1, so the next call asks
    // again. A passed one stores 0, and later calls return false without showing the gate.
    store.SetInt(STRICT_KEY, passed ? 0 : stored);
    // The gate answers whether the user passed, this method whether the user is strict, hence the
    // negation.
    co_return !passed;
}

void BootstrapService::UpdateUserStrict(const services::bootstrap::UserAgeApplySignal& signal)
{
    // An age of 13 stores 0. An age of 12 writes nothing, so a 0 stored earlier stays and
    // strictness is never put back here.
    if (signal.age >= STRICT_AGE)
        _container.Resolve<engine::PreferenceStore>({}, "BootstrapService").SetInt(STRICT_KEY, 0);
}

} // namespace mibble::app
